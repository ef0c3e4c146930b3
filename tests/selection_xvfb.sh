#!/usr/bin/env bash
# The selected square after a load through the real Open dialog, on a virtual X display run by
# the window manager openbox or by none. The player makes a new game, saves it through the real
# Save As dialog, selects a player square whose next square is a player square too, and loads
# the same game with the selected square made a given. When the main window is active again no
# square shows the selection, typed keys go nowhere, the pad's 9 goes into the selected square,
# and Tab goes on to the next square, which takes a typed 7: the game saved again through the
# real dialog holds exactly that. The screen is read from the display's frame buffer file.
#   selection_xvfb.sh GAME KEYPOINTS openbox|none
set -euo pipefail
game="$1"
key_points="$2"
script_arguments=("$@")
source "$(dirname "$(readlink -f "$0")")/xvfb_session.sh" 1024x768 "$3"

# Started in the work folder, where the dialogs open, so that the player types bare names.
start_game sh -c 'cd "$1" && exec "$2"' sh "$work" "$(realpath "$game")"
wait_for focused "$main" || fail "the game window did not take the keyboard focus"
main_place=$(place "$main")
click() { point_at "$main_place" "$1"; xdotool click 1; }

# A key shows its hover picture: the left end of its face turns from grey to rose.
hovered() {
  local p
  p=$(window_pixel "$main" $((${1%,*} + 7)) "${1#*,}")
  [ ${#p} = 6 ] && [ $((16#${p:0:2})) -gt $((16#${p:2:2} + 40)) ]
}
not_hovered() { ! hovered "$@"; }
# Moves the pointer onto the key at $1 and waits until the screen shows its hover picture.
# Every event the game took before the move is on the screen then too.
settle() {
  point_at "$main_place" "$main_bare"
  wait_for not_hovered "$1" || fail "a hover picture stayed shown"
  point_at "$main_place" "$1"
  wait_for hovered "$1" || fail "the hover picture at $1 did not show"
}
# The squares whose label shows the selection grey near its top left corner, this far up and
# left of its middle, clear of its digit; one screen line is read for each row of squares.
corner=18
highlighted() {
  local first r c n x y line
  first=${square[1]%,*}
  for r in $(seq 0 8); do
    IFS=, read -r x y <<<"$(offset "$main_place" $((first - corner)) $((${square[9 * r + 1]#*,} - corner)))"
    mapfile -t line < <(pixels_from "$x" "$y" $((${square[9]%,*} - first + 1)))
    for c in $(seq 0 8); do
      n=$((9 * r + c + 1))
      if [ "${line[${square[n]%,*} - first]}" = 808080 ]; then printf "%s " "$n"; fi
    done
  done
  echo
}

# Answers the dialog named $1, opened by a click at $2, with the name $3 in the work folder.
# (A whole path typed into a dialog on a busy machine can go astray: taken through the folders
# on the way, the dialog may stop in one.)
use_dialog() {
  local dialog
  click "$2"
  dialog=$(window_named "$1")
  [ -n "$dialog" ] || fail "the $1 dialog did not appear"
  wait_for focused "$dialog" || fail "the $1 dialog did not take the keyboard focus"
  xdotool type --delay 10 "$3"
  xdotool key Return
  wait_for not_shown "$1" || fail "the $1 dialog did not close"
}
# The game shows its main window alone.
only_main_shown() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" = "$main" ]; }
# Back in the main window, as the player clicks into it once the game shows nothing else: a
# window it has yet to take down (while shown, a dialog's list of names holds the pointer) or a
# message would take the click instead.
back_to_main() {
  wait_for only_main_shown || fail "the game shows more than its main window"
  click "$main_bare"
  wait_for focused "$main" || fail "the game window did not take the keyboard focus back"
}
# One line a square, "n|value|mark", from the board of the first record of file $1.
squares_of() {
  awk '{ board = substr($0, index($0, "Game:") + 5); pos = 1
         for (n = 1; n <= 81; n++) { l = length(n ":"); print n "|" substr(board, pos + l, 1) "|" substr(board, pos + l + 1, 1); pos += l + 2 }
         exit }' "$1"
}

# A new game, at once, and saved as it stands.
xdotool key alt+n
use_dialog "Save As" "$save" new.txt
wait_for test -s "$work/new.txt" || fail "the new game was not saved"
grep -qF '\' "$work/new.txt" || fail "the saved game has no given square"
chosen=$(awk -F'|' 'NR > 1 && $3 == "/" { if (prev == NR - 1) { print NR - 1; exit } prev = NR }' \
  <<<"$(squares_of "$work/new.txt")")
[ -n "$chosen" ] || fail "no two player squares side by side"
next=$((chosen + 1))

back_to_main
click "${square[chosen]}"
settle "$print"
now=$(highlighted)
[ "$now" = "$chosen " ] || fail "after a click on square $chosen the highlighted squares are: $now"

# The same game with the selected square a given showing its solution digit, and square 1 an
# empty player square: a window left without a focus widget gives the focus to the first
# square that takes it.
awk -v s="$chosen" '{
    sub(/\r$/, ""); at = index($0, "Game:"); head = substr($0, 1, at + 4); board = substr($0, at + 5)
    pos = 2
    for (n = 1; n <= 81; n++) { l = length(n ":"); if (n == s) digit = substr(head, pos + l, 1); pos += l + 1 }
    out = ""; pos = 1
    for (n = 1; n <= 81; n++) { l = length(n ":"); cell = substr(board, pos, l + 2); if (n == s) cell = n ":" digit "\\"; else if (n == 1) cell = "1: /"; out = out cell; pos += l + 2 }
    printf "%s%s%s\r\n", head, out, substr(board, pos)
  }' "$work/new.txt" >"$work/given.txt"
grep -q "^$chosen|[1-9]|\\\\\$" <<<"$(squares_of "$work/given.txt")" ||
  fail "square $chosen is no given in the file to load"

use_dialog "Open" "$load" given.txt
back_to_main
settle "$quit"
now=$(highlighted)
[ -z "$now" ] || fail "after the load the highlighted squares are: $now (square $chosen selected, a given now)"

# Typed keys have no square to go to; the pad writes into the selected square.
xdotool key Return 5
click "$pad_nine"
# Tab goes on from the selected square, to the next one, which takes the focus and the digit.
xdotool key Tab
settle "$print"
now=$(highlighted)
[ "$now" = "$next " ] || fail "Tab from square $chosen, a given now, highlighted the squares: $now"
xdotool key 7
use_dialog "Save As" "$save" after.txt
wait_for test -s "$work/after.txt" || fail "the game after the load was not saved"
expected=$(squares_of "$work/given.txt" | sed "s/^$chosen|[1-9]|/$chosen|9|/; s/^$next| |/$next|7|/")
actual=$(squares_of "$work/after.txt")
[ "$actual" = "$expected" ] ||
  fail "square $chosen selected, $next after it; the board differs from the one loaded with 9 in $chosen and 7 in $next:
$(diff <(echo "$expected") <(echo "$actual"))"
echo "ok ($with_wm) square $chosen selected, a given after the load; the pad's 9 and Tab's 7 landed in $chosen and $next"
