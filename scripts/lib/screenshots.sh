# What every screenshot script does around its tour: sourced, not run.
#
#   screenshot_session BIN_DIR SCREEN PROGRAM...
#
# installs the tools, brings the programs in BIN_DIR up to date (building
# them when BIN_DIR is a CMake build's bin folder), starts a private X
# server with the screen size SCREEN, and stops it and every program
# started with start_program when the script ends.  Then:
#
#   start_program PROGRAM [ARGS...]   starts BIN_DIR/PROGRAM in the
#                                     background; its pid in program_pid
#   shot NAME ID                      the window ID as $shots/NAME.png
#
# The pictures are PNG files without time stamps, so that an unchanged
# picture stays byte for byte the same file.

source "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
source "$(dirname "${BASH_SOURCE[0]}")/xdo.sh"

IM=/usr/bin/convert   # another "convert" may come first in PATH
IMPORT=/usr/bin/import
png=(-strip -define png:exclude-chunks=date,time)
shots=docs/screenshots
work=""
program_pid=""
programs_started=()

screenshot_session() {
  bin=${1%/}
  local screen=$2
  shift 2
  install_missing_packages xvfb x11-utils xdotool imagemagick fonts-dejavu-core
  build_programs "$@"

  work=$(mktemp -d)
  trap end_session EXIT
  trap 'exit 1' INT TERM
  xvfb_start "$screen"
  export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_IM_MODULE=
  unset WAYLAND_DISPLAY SESSION_MANAGER
  mkdir -p "$shots"
}

# build_programs PROGRAM...: the default build is set up and the programs
# built there; another build folder has them built; a plain folder must
# hold them.
build_programs() {
  local build
  build=$(dirname "$bin")
  local log status=0
  log=$(mktemp)
  if [ "$bin" = build/default/bin ]; then
    scripts/setup.sh default "$@" >"$log" 2>&1 || status=$?
  elif [ -f "$build/CMakeCache.txt" ]; then
    cmake --build "$build" --target "$@" >"$log" 2>&1 || status=$?
  fi
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  ((status == 0)) || exit "$status"
  local p
  for p in "$@"; do
    [ -x "$bin/$p" ] || { echo "no $p in $bin" >&2; exit 1; }
  done
}

start_program() {
  local name=$1
  "$bin/$name" "${@:2}" >"$work/$name.log" 2>&1 &
  program_pid=$!
  programs_started+=("$program_pid")
}

end_session() {
  local pid
  for pid in "${programs_started[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${programs_started[@]}"; do wait "$pid" 2>/dev/null || true; done
  xvfb_stop
  [ -z "$work" ] || rm -rf "$work"
}

shot() {
  settle 0.6
  geometry "$2"
  "$IMPORT" -window root "$work/root.png"
  "$IM" "$work/root.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "${png[@]}" "$shots/$1.png"
  echo "$shots/$1.png"
}
