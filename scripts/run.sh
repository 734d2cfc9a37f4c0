#!/usr/bin/env bash
# Sets up, builds and starts a program; further arguments go to the program:
#
#   scripts/run.sh [Tabulon|Weightcalc] [ARGS...]
#
# Only the program and its data files are built, not the tests and
# benchmarks; a build folder that is up to date is used as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Tabulon}
case "$program" in
  Tabulon|Weightcalc) ;;
  *) echo "usage: scripts/run.sh [Tabulon|Weightcalc] [ARGS...]" >&2; exit 2 ;;
esac
scripts/setup.sh default "$program"
exec build/default/bin/"$program" "${@:2}"
