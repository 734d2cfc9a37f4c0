#!/usr/bin/env bash
# Start-up benchmark: median time to the first mapped window of an empty Qt
# window, the same with a menu and a line of text, Tabulon and Weightcalc,
# side by side, on a virtual X server.  Ratios are to the empty window.
#   bench/startup/run.sh [RUNS] [BUILD_DIR]     (defaults: 15, build/default)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-15}
bin=${2:-build/default}/bin
cmake --build "$(dirname "$bin")" --target startup_first_window startup_empty_window startup_text_window Tabulon Weightcalc >/dev/null
exec scripts/on-xvfb \
  "$bin/startup_first_window" "$runs" "$bin/startup_empty_window" "$bin/startup_text_window" "$bin/Tabulon" "$bin/Weightcalc"
