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
for preset in default asan nogui; do
  scripts/setup.sh "$preset"
  echo "== tests: $preset build"
  ctest --preset "$preset" -j2 || status=1
done
echo "== fuzzing, 20 s per harness"
scripts/fuzz.sh 20 || status=1
exit $status
