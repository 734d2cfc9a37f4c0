#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then
# configures and builds one CMake preset:
#
#   scripts/setup.sh [default|asan|nogui|fuzz]
#
# INTERP_WERROR=ON in the environment makes every compiler warning an error
# (the test script, which CI runs, asks for it).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

# qt6-charts-dev needs libqt6opengl6-dev for its CMake package, which Debian 12
# does not pull in.  xvfb and libxtst-dev: the window tests also run on a virtual X display,
# with input sent through the X server.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n libxkbcommon-dev libgtest-dev libgmock-dev
          libbenchmark-dev libgmp-dev fonts-dejavu-core xvfb libxtst-dev
          qt6-svg-dev help2man dpkg-dev file desktop-file-utils appstream clang-14 libclang-rt-14-dev
          qt6-charts-dev libqt6opengl6-dev)
# Typed formulas f(x) are read by muParser.
packages+=(libmuparser-dev)
# The start-up benchmark (bench/startup) watches the X server through xcb.
packages+=(libxcb1-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" -DINTERP_WERROR="${INTERP_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
