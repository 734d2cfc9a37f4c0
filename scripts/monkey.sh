#!/usr/bin/env bash
# Runs the monkey tests of both programs for as many actions as asked:
#
#   scripts/monkey.sh [--preset default|asan] [--xcb] [--seed N|random] [ACTIONS]
#
# ACTIONS defaults to 100000 per program.  --xcb runs on a private virtual X
# display (Xvfb) instead of offscreen.  The programs are built first; each
# prints its seed, the time and the windows it reached, and on a failure the
# last actions and the command line that replays them.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
platform=offscreen
seed=""
actions=100000
while (($#)); do
  case "$1" in
    --preset) preset=$2; shift 2 ;;
    --xcb) platform=xcb; shift ;;
    --seed) seed=$2; shift 2 ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) actions=$1; shift ;;
  esac
done

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target tabulon_monkey_tests weightcalc_monkey_tests >/dev/null

export MONKEY_ACTIONS=$actions
[ -n "$seed" ] && export MONKEY_SEED=$seed
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
for program in tabulon weightcalc; do
  binary="build/$preset/bin/${program}_monkey_tests"
  echo "== $program: $actions actions, $platform, $preset build"
  if [ "$platform" = xcb ]; then
    if [ -x scripts/on-xvfb ]; then
      scripts/on-xvfb "$binary" || status=1
    else
      QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$binary" || status=1
    fi
  else
    QT_QPA_PLATFORM=offscreen "$binary" || status=1
  fi
done
exit $status
