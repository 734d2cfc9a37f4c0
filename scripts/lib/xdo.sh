# Driving the programs' windows on an X display with xdotool, as a person
# would: sourced, not run.  On a bare Xvfb there is no window manager:
# windows have no title bars and sit where the programs put them, so
# window coordinates are client coordinates.

# settle [SECONDS]: lets the program react and repaint after an action.
settle() { sleep "${1:-0.4}"; }

# geometry ID: sets X, Y, WIDTH and HEIGHT to the window's.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# windows_titled NAME [PID]: the ids of the visible windows titled exactly
# NAME (of process PID when given), one a line.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible ${2:+--pid "$2"} --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && echo "$id"
  done
  return 0
}

# find_window NAME [PID]: waits (up to 15 s) for a visible window titled
# exactly NAME and prints its id; the script ends when none appears.
find_window() {
  local id _
  for _ in $(seq 150); do
    id=$(windows_titled "$@" | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  echo "window \"$1\" did not appear" >&2
  exit 1
}

# window_gone NAME: waits (up to 10 s) until no window titled NAME is
# visible; the script ends when one stays.
window_gone() {
  local _
  for _ in $(seq 100); do
    [ -z "$(windows_titled "$1")" ] && return 0
    sleep 0.1
  done
  echo "window \"$1\" did not close" >&2
  exit 1
}

# focus ID: gives the window the keyboard (nothing else would: no window
# manager).
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; }

# click_at X Y: clicks a point of the screen.  (No --sync on the move: it
# waits in vain when the pointer is already there.)
click_at() { xdotool mousemove "$1" "$2" sleep 0.1 click 1; settle; }

# click_in ID X Y: clicks a point of a window.
click_in() { geometry "$1"; click_at $((X + $2)) $((Y + $3)); }

# type_text TEXT: types the text into the focused control.
type_text() { xdotool type --delay 40 -- "$1"; settle 0.2; }

# key KEY...: presses the keys one after another (xdotool's key names).
key() { xdotool key --delay 40 "$@"; settle 0.2; }

# popup_of PID: waits (up to 5 s) for an open menu of process PID (a small
# window without a title) and prints its id; the script ends when none opens.
popup_of() {
  local popup="" _
  for _ in $(seq 50); do
    popup=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | while read -r id; do
              eval "$(xdotool getwindowgeometry --shell "$id")"
              (( HEIGHT < 200 && WIDTH < 400 )) && echo "$id"
            done | tail -n1) || true
    [ -n "$popup" ] && { echo "$popup"; return 0; }
    sleep 0.1
  done
  echo "the menu did not open" >&2
  exit 1
}
