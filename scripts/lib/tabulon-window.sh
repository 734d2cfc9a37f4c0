# Tabulon's main window driven by the positions of its controls: sourced
# (after xdo.sh), not run.  Points are given in the client area, the part
# below the menu bar, whose layout is fixed; menus are opened by clicking
# the first menu title and walking to the others with the arrow keys, so no
# title's width matters.
#
#   tabulon_window PID   finds the main window of the Tabulon process PID:
#                        sets tabulon_pid, main_id, cx, cy (the client
#                        area's corner on the screen) and menu_h

tabulon_pid=""
main_id=""
cx=0
cy=0
menu_h=0

tabulon_window() {
  tabulon_pid=$1
  main_id=$(find_window Tabulon "$tabulon_pid")
  focus "$main_id"
  geometry "$main_id"
  menu_h=$((HEIGHT - 479)); cx=$X; cy=$((Y + menu_h))
}

# click X Y: clicks a point of the main window's client area.
click() { click_at $((cx + $1)) $((cy + $2)); }

# open_menu TITLE_INDEX: opens menu TITLE_INDEX (0 "Файл", 1 "Задача",
# 2 "Помощь") and sets popup to its window.
popup=""
open_menu() {
  click_at $((cx + 16)) $((cy - menu_h / 2))
  local i
  for ((i = 0; i < $1; i++)); do key Right; done
  popup=$(popup_of "$tabulon_pid")
}

# menu TITLE_INDEX ITEM_INDEX ITEM_COUNT: clicks item ITEM_INDEX of the
# ITEM_COUNT items of a menu; the items share the popup's height equally.
menu() {
  open_menu "$1"
  geometry "$popup"
  local pad=4 item_h=$(( (HEIGHT - 8) / $3 ))
  click_at $((X + WIDTH / 2)) $((Y + pad + item_h * $2 + item_h / 2))
}

# fill_row ROW TEXT…: types the texts into columns 1, 2, … of row ROW of the
# node table.  The columns' width changes with the values shown, so the
# cells are reached with the keyboard: a click on the table's empty part
# below its rows gives it the focus, Ctrl+Home goes to its first node cell
# (the heading column is never current).  The table's panel starts at
# client x 8 in the table task and 176 in the function task.
grid_left=8
fill_row() {
  local row=$1; shift
  click $((grid_left + 40)) $((24 + 2 + 24 + 22 + 5))
  key ctrl+Home
  ((row == 0)) || key Down
  local first=true t
  for t in "$@"; do
    $first || key Tab
    first=false
    type_text "$t"
  done
  key Return ctrl+Home   # back to the start of the table
}

# point_count N: the point-count panel (client 224,8) with N confirmed.
point_count() {
  xdotool mousemove $((cx + 224 + 64 + 20)) $((cy + 8 + 56 + 10)) sleep 0.1 click --repeat 3 1
  settle 0.2
  key ctrl+a
  type_text "$1"
  click $((224 + 16 + 37)) $((8 + 112 + 12))
}

# no_message: ends the script when the program shows a message box (titled,
# like the main window, with the program's name) where none is expected.
no_message() {
  local count
  count=$(windows_titled Tabulon "$tabulon_pid" | wc -l)
  ((count == 1)) || { shot tabulon-failed "$main_id"; echo "unexpected message box" >&2; exit 1; }
}

# compute: presses "Вычислить"; no message may follow.
compute() { click $((351 + 37)) $((111 + 12)); settle 0.8; no_message; }
