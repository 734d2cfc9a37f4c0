#!/usr/bin/env bash
# Sets up, builds and starts a program: scripts/run.sh [Tabulon|Weightcalc]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-Tabulon}
case "$program" in
  Tabulon|Weightcalc) ;;
  *) echo "usage: scripts/run.sh [Tabulon|Weightcalc]" >&2; exit 2 ;;
esac
scripts/setup.sh default
exec build/default/bin/"$program"
