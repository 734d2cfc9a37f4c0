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
usage() {
  [ $# -eq 0 ] || echo "monkey.sh: $*" >&2
  sed -n '4p' "$0" | sed 's/^# *//; s/^/usage: /' >&2
  exit 2
}
preset=default
platform=offscreen
seed=""
actions=100000
while (($#)); do
  case "$1" in
    --preset|--seed) [ $# -ge 2 ] || usage "$1 needs a value" ;;&
    --preset) preset=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --xcb) platform=xcb; shift ;;
    -h|--help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) usage "unknown option $1" ;;
    *) actions=$1; shift ;;
  esac
done
case "$preset" in default|asan) ;; *) usage "no monkey build '$preset'" ;; esac
[[ $actions =~ ^[1-9][0-9]*$ ]] || usage "ACTIONS must be a whole number above 0, not '$actions'"
[[ -z $seed || $seed == random || $seed =~ ^[0-9]+$ ]] || usage "the seed must be a whole number or 'random', not '$seed'"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
scripts/setup.sh "$preset" tabulon_monkey_tests weightcalc_monkey_tests >"$log" 2>&1 || { cat "$log" >&2; exit 1; }

export MONKEY_ACTIONS=$actions
[ -z "$seed" ] || export MONKEY_SEED=$seed
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
for program in tabulon weightcalc; do
  binary="build/$preset/bin/${program}_monkey_tests"
  echo "== $program: $actions actions, $platform, $preset build"
  if [ "$platform" = xcb ]; then
    scripts/on-xvfb "$binary" || status=1
  else
    QT_QPA_PLATFORM=offscreen "$binary" || status=1
  fi
done
exit $status
