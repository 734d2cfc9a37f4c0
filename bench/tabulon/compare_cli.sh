#!/usr/bin/env bash
# Speed work must not change a byte: runs two builds of tabulon-cli on the
# same spread of inputs and compares what they print (standard output,
# standard error and exit status).  The inputs: the three forms (powers up to
# N = 9, one past its limit), N = 2..50, seven node grids (uniform with a
# binary and with a decimal step, descending, tiny, large, non-uniform,
# mixed signs), the five test functions and three typed tables, a value at a
# point and the error estimate.
#   bench/tabulon/compare_cli.sh OLD_CLI NEW_CLI
set -uo pipefail
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The N texts of grid $2, separated by ";", with the decimal comma.
grid() {
  awk -v n="$1" -v kind="$2" 'BEGIN {
    for (i = 0; i < n; i++) {
      if (kind == "binary") v = -1 + i * 0.125
      else if (kind == "decimal") v = 0.1 + i * 0.1
      else if (kind == "descending") v = 3 - i * 0.3
      else if (kind == "tiny") v = (i + 1) * 1e-6
      else if (kind == "large") v = 1000 + i * 250
      else if (kind == "nonuniform") v = 0.5 + i + 0.001 * i * i
      else v = (i % 2 ? -1 : 1) * (0.2 + i * 0.37)
      s = sprintf("%.12g", v); gsub(/\./, ",", s)
      printf "%s%s", (i ? ";" : ""), s
    }
  }'
}

# The N values of table $2.
table() {
  awk -v n="$1" -v kind="$2" 'BEGIN {
    for (i = 0; i < n; i++) {
      if (kind == "cubic") v = sprintf("%d", i * i * i - 2 * i)
      else if (kind == "digits") v = sprintf("%.15g", 1 / (i + 3))
      else v = sprintf("%.6g", (i + 1) * 1.5e-7 * (i % 3 ? 1 : -1e13))
      gsub(/\./, ",", v)
      printf "%s%s", (i ? ";" : ""), v
    }
  }'
}

cases=0
differences=0
declare -A statuses  # how many cases ended with each exit status
check() {
  cases=$((cases + 1))
  "$old" "$@" >"$work/old.out" 2>"$work/old.err"; local a=$?
  "$new" "$@" >"$work/new.out" 2>"$work/new.err"; local b=$?
  statuses[$a]=$(( ${statuses[$a]:-0} + 1 ))
  if [ $a -ne $b ] || ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
    differences=$((differences + 1))
    echo "DIFFERENT: $*"
  fi
}

for n in $(seq 2 50); do
  for g in binary decimal descending tiny large nonuniform mixed; do
    x=$(grid "$n" "$g")
    at=${x%%;*}
    for form in lagrange newton powers; do
      [ "$form" = powers ] && [ "$n" -gt 9 ] && continue
      for k in 1 2 3 4 5; do
        check --form "$form" --x "$x" --function "$k" --at "$at" --estimate
      done
      for t in cubic digits scaled; do
        check --form "$form" --x "$x" --y "$(table "$n" "$t")" --at 0,3
      done
    done
  done
done
echo "$cases cases, $differences different"
for status in "${!statuses[@]}"; do
  echo "  exit status $status: ${statuses[$status]} cases"
done
[ "$differences" -eq 0 ]
