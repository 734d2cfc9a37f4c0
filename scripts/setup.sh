#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then
# configures one CMake preset and builds all of it, or only the targets named:
#
#   scripts/setup.sh [default|asan|nogui|fuzz] [TARGET...]
#
# INTERP_WERROR=ON (or OFF) in the environment makes every compiler warning
# an error (or not); the test script asks for ON.  Unset, the build folder
# keeps the setting it has (OFF in a new one), so that a build after the
# tests reuses what they built (docs/design.md).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
preset=${1:-default}
case "$preset" in
  default|asan|nogui|fuzz) ;;
  *) echo "usage: scripts/setup.sh [default|asan|nogui|fuzz] [TARGET...]" >&2; exit 2 ;;
esac
targets=("${@:2}")

# qt6-charts-dev needs libqt6opengl6-dev for its CMake package, which Debian 12
# does not pull in.  xvfb and libxtst-dev: the window tests also run on a virtual X display,
# with input sent through the X server.  lintian checks the Debian package.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libxkbcommon-dev libgtest-dev libgmock-dev
          libbenchmark-dev libgmp-dev fonts-dejavu-core xvfb libxtst-dev
          qt6-svg-dev help2man dpkg-dev file desktop-file-utils appstream lintian clang-14 libclang-rt-14-dev
          qt6-charts-dev libqt6opengl6-dev)
# Typed formulas f(x) are read by muParser.
packages+=(libmuparser-dev)
# The natural cubic spline and the broken line of the plot come from GSL.
packages+=(libgsl-dev)
# The start-up benchmark (bench/startup) watches the X server through xcb.
packages+=(libxcb1-dev)
# Translations: lupdate and lrelease, and Qt's CMake functions for them.
packages+=(qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools)
# The tests of the worked solution compile its LaTeX and run its Python form.
packages+=(texlive-latex-base texlive-lang-cyrillic python3)
install_missing_packages "${packages[@]}"

werror=()
[ -z "${INTERP_WERROR:-}" ] || werror=("-DINTERP_WERROR=$INTERP_WERROR")
cmake --preset "$preset" "${werror[@]}" >/dev/null
if ((${#targets[@]})); then
  cmake --build --preset "$preset" --target "${targets[@]}"
else
  cmake --build --preset "$preset"
fi
