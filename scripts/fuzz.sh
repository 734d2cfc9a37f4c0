#!/usr/bin/env bash
# Builds the fuzzing preset (clang, libFuzzer, ASan + UBSan) and runs each
# harness for a while, one after the other:
#
#   scripts/fuzz.sh [SECONDS_PER_HARNESS] [HARNESS...]
#
# SECONDS_PER_HARNESS defaults to 60; the harnesses are numtext, fractions,
# wrapping, formula and tabulon_cli (all by default).  The inputs found so far are
# kept in build/fuzz/corpus/HARNESS/ and the next run goes on from them; the
# seeds in fuzz/corpus/HARNESS/ are read too.  A failing input is saved as
# build/fuzz/artifacts/HARNESS-crash-* (rerun it: build/fuzz/bin/HARNESS_fuzzer
# FILE); the script then ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
harnesses=("$@")
((${#harnesses[@]})) || harnesses=(numtext fractions wrapping formula tabulon_cli)

scripts/setup.sh fuzz
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

status=0
mkdir -p build/fuzz/artifacts
for h in "${harnesses[@]}"; do
  corpus=build/fuzz/corpus/$h
  log=build/fuzz/$h.log
  mkdir -p "$corpus"
  args=(-max_total_time="$seconds" -timeout=20 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$h-")
  [ -f "fuzz/$h.dict" ] && args+=(-dict="fuzz/$h.dict")
  dirs=("$corpus")
  [ -d "fuzz/corpus/$h" ] && dirs+=("fuzz/corpus/$h")
  if "build/fuzz/bin/${h}_fuzzer" "${args[@]}" "${dirs[@]}" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $h: ${runs:-?} inputs in ${seconds} s, no failure (corpus: $(ls "$corpus" | wc -l) inputs)"
  else
    echo "fuzz $h: FAILED; the report (full log: $log):"
    grep -v -e '^#[0-9]' -e '^INFO:' "$log" | tail -n 40
    status=1
  fi
done
exit $status
