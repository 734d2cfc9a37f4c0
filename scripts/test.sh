#!/usr/bin/env bash
# Sets up and builds the normal build, the sanitizer build and the build
# without Qt, with compiler warnings as errors, then runs every test of each
# with ctest, and the fuzzing harnesses for a short while.  The window test
# programs run twice: offscreen, and on a private Xvfb display with the xcb
# platform (scripts/on-xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export INTERP_WERROR=ON
status=0
summary=()
for preset in default asan nogui; do
  scripts/setup.sh "$preset"
  echo "== tests: $preset build"
  if ctest --preset "$preset" -j2; then
    summary+=("$preset: all tests passed")
  else
    status=1
    failed=build/$preset/Testing/Temporary/LastTestsFailed.log
    summary+=("$preset: FAILED: $(cut -d: -f2 "$failed" 2>/dev/null | paste -sd, -)")
  fi
done
echo "== fuzzing, 20 s per harness"
if scripts/fuzz.sh 20; then
  summary+=("fuzz: no failure")
else
  status=1
  summary+=("fuzz: FAILED (the report is above)")
fi
# Repeated last, so that the end of the log says what failed.
echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
