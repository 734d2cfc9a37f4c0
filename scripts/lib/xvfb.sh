# A private virtual X display for a script: sourced, not run.
#
#   xvfb_start [SCREEN]   starts Xvfb (SCREEN default 1280x1024x24) and
#                         exports DISPLAY and QT_QPA_PLATFORM=xcb
#   xvfb_stop             stops it again (safe to call twice)
#
# The X server picks a free display number itself and writes it to a pipe
# (-displayfd), so runs at once never collide and no number is guessed; it
# listens on no TCP port and needs no xauth.  Call xvfb_stop from the
# script's EXIT trap.

xvfb_pid=""
xvfb_dir=""

xvfb_start() {
  local screen=${1:-1280x1024x24}
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/setup.sh installs it)" >&2; return 2; }
  xvfb_dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$xvfb_dir/display" 2>"$xvfb_dir/log" &
  xvfb_pid=$!
  local _
  for _ in $(seq 200); do
    grep -q '^[0-9]' "$xvfb_dir/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q '^[0-9]' "$xvfb_dir/display" 2>/dev/null; then
    echo "the X server did not start:" >&2
    cat "$xvfb_dir/log" >&2
    xvfb_stop
    return 2
  fi
  DISPLAY=":$(head -n1 "$xvfb_dir/display")"
  export DISPLAY QT_QPA_PLATFORM=xcb
}

xvfb_stop() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  fi
  if [ -n "$xvfb_dir" ]; then
    rm -rf "$xvfb_dir"
    xvfb_dir=""
  fi
  return 0
}
