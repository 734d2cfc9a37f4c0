#!/usr/bin/env bash
# Processor time of whole runs of tabulon-cli against weightcalc-cli (and an
# older tabulon-cli when given), alternating, with paired ratios:
#   bench/cli/run.sh [ROUNDS] [RUNS] [OLD_TABULON_CLI]     (defaults: 5, 40)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-5} runs=${2:-40} old=${3:-}
bin=build/default/bin
cmake --build build/default --target cli_cost tabulon-cli weightcalc-cli >/dev/null
weightcalc=("$bin/weightcalc-cli" --a 0 --b 1 --n 2 --x 0,25)
tabulon=("$bin/tabulon-cli" --form lagrange --x "1;2;3" --y "1;4;9")
commands=("${weightcalc[@]}" -- "${tabulon[@]}")
[ -n "$old" ] && commands+=(-- "$old" "${tabulon[@]:1}")
exec "$bin/cli_cost" "$rounds" "$runs" "${commands[@]}"
