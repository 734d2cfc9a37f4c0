#!/usr/bin/env bash
# Sets up and builds the normal and the sanitizer build, then runs every
# test of both with ctest.  The window test programs run twice: offscreen,
# and on a private Xvfb display with the xcb platform (scripts/on-xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
status=0
for preset in default asan; do
  scripts/setup.sh "$preset"
  echo "== tests: $preset build"
  ctest --preset "$preset" -j2 || status=1
done
exit $status
