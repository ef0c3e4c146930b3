#!/usr/bin/env bash
# The selected square after a load through the real Open dialog, on a virtual X display run by
# the window manager openbox or by none. The player makes a new game, saves it through the real
# Save As dialog, selects a player square whose next square is a player square too, and loads
# the same game with the selected square made a given. When the main window is active again no
# square shows the selection, typed keys go nowhere, the pad's 9 goes into the selected square,
# and Tab goes on to the next square, which takes a typed 7: the game saved again through the
# real dialog holds exactly that. The screen is read from the display's frame buffer file.
#   selection_xvfb.sh GAME openbox|none
set -euo pipefail
game="$1"
wm="$2"
tools=(xvfb-run xdotool od awk)
[ "$wm" = openbox ] && tools+=(openbox)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
unset QT_QPA_PLATFORM
screen=$(mktemp -d)
trap 'rm -rf "$screen"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24 -fbdir $screen" bash -c '
  set -u
  game="$1"
  with_wm="$2"
  fb="$3/Xvfb_screen0"
  work=$(mktemp -d)
  pid=""
  wm=""
  fail() { echo "$*"; kill $pid $wm 2>/dev/null; rm -rf "$work"; exit 1; }
  # Waits, polling for up to 30 s, until the command given succeeds.
  wait_for() {
    local _
    for _ in $(seq 600); do
      "$@" && return 0
      sleep 0.05
    done
    return 1
  }
  if [ "$with_wm" = openbox ]; then
    openbox --sm-disable --startup "touch $work/ready" >/dev/null 2>&1 & wm=$!
    # A window mapped while openbox is still starting is never shown.
    wait_for test -e "$work/ready" || fail "openbox did not start"
  fi
  "$game" 2>/dev/null & pid=$!

  # The frame buffer is an XWD file: a header of big-endian 32-bit fields, a colour map of
  # 12-byte entries, then the pixels, 32 bits each, blue first.
  wait_for test -s "$fb" || fail "no frame buffer file"
  read -r header_size _ _ _ _ _ _ _ _ _ _ bits_per_pixel bytes_per_line _ _ _ _ _ _ colours \
    < <(od -An -v -tu4 --endian=big -N80 "$fb" | tr -s " \n" "  ")
  [ "$bits_per_pixel" = 32 ] || fail "the frame buffer has $bits_per_pixel bits a pixel"
  pixels=$((header_size + colours * 12))
  # "R G B" of the screen pixel at x, y.
  pixel() {
    od -An -tu1 -j $((pixels + $2 * bytes_per_line + $1 * 4)) -N3 "$fb" | awk "{ print \$3, \$2, \$1 }"
  }

  window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  main=""
  find_main() { main=$(window_named "Orvanel Sudoku"); [ -n "$main" ]; }
  wait_for find_main || fail "the game window did not appear"
  focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ]; }
  wait_for focused || fail "the game window did not take the keyboard focus"
  eval "$(xdotool getwindowgeometry --shell "$main")"

  # Places in the window, in pixels (the twips of the window design divided by 15).
  click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
  background=(15 300)      # bare window background, left of the number pad
  nine=(54 396)            # the pad key 9
  load=(116 521)
  save=(232 521)
  print=(348 521)
  quit=(464 521)
  square_centre() { local r=$(( ($1 - 1) / 9 )) c=$(( ($1 - 1) % 9 )); echo $((126 + 42 * c)) $((126 + 42 * r)); }

  # A key shows its hover picture: the left end of its face turns from grey to rose.
  hovered() { local p; read -r -a p <<<"$(pixel $((X + $1 + 7)) $((Y + $2)))"; [ "${p[0]}" -gt $((p[1] + 40)) ]; }
  not_hovered() { ! hovered "$@"; }
  # Moves the pointer onto a key and waits until the screen shows its hover picture. Every
  # event the game took before the move is on the screen then too.
  settle() {
    xdotool mousemove $((X + background[0])) $((Y + background[1]))
    wait_for not_hovered "$@" || fail "a hover picture stayed shown"
    xdotool mousemove $((X + $1)) $((Y + $2))
    wait_for hovered "$@" || fail "the hover picture at $1, $2 did not show"
  }
  # The squares whose label shows the selection grey at its top left corner, clear of its digit;
  # one screen line is read for each row of squares.
  highlighted() {
    local r c x line
    for r in $(seq 0 8); do
      read -r -a line < <(od -An -v -tu1 -j $((pixels + (Y + 108 + 42 * r) * bytes_per_line)) -N "$bytes_per_line" "$fb" | tr -s " \n" "  ")
      for c in $(seq 0 8); do
        x=$(( (X + 108 + 42 * c) * 4 ))
        [ "${line[x + 2]} ${line[x + 1]} ${line[x]}" = "128 128 128" ] && printf "%s " $((9 * r + c + 1))
      done
    done
    echo
  }

  # Answers the dialog named $1, opened by a click at $2, $3, with the path $4.
  use_dialog() {
    local dialog=""
    find_dialog() { dialog=$(window_named "$1"); [ -n "$dialog" ]; }
    click "$2" "$3"
    wait_for find_dialog "$1" || fail "the $1 dialog did not appear"
    dialog_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$dialog" ]; }
    wait_for dialog_focused || fail "the $1 dialog did not take the keyboard focus"
    xdotool type --delay 10 "$4"
    xdotool key Return
    gone() { [ -z "$(window_named "$1")" ]; }
    wait_for gone "$1" || fail "the $1 dialog did not close"
  }
  # Back in the main window, as the player clicks into it.
  back_to_main() {
    click "${background[@]}"
    wait_for focused || fail "the game window did not take the keyboard focus back"
  }
  # One line a square, "n|value|mark", from the board of the first record of file $1.
  squares_of() {
    awk "{ board = substr(\$0, index(\$0, \"Game:\") + 5); pos = 1
           for (n = 1; n <= 81; n++) { l = length(n \":\"); print n \"|\" substr(board, pos + l, 1) \"|\" substr(board, pos + l + 1, 1); pos += l + 2 }
           exit }" "$1"
  }

  # A new game, at once, and saved as it stands.
  xdotool key alt+n
  use_dialog "Save As" "${save[@]}" "$work/new.txt"
  wait_for test -s "$work/new.txt" || fail "the new game was not saved"
  grep -q "\\\\" "$work/new.txt" || fail "the saved game has no given square"
  chosen=$(squares_of "$work/new.txt" | awk -F"|" "NR > 1 && \$3 == \"/\" { if (prev == NR - 1) { print NR - 1; exit } prev = NR }")
  [ -n "$chosen" ] || fail "no two player squares side by side"
  next=$((chosen + 1))

  back_to_main
  click $(square_centre "$chosen")
  settle "${print[@]}"
  now=$(highlighted)
  [ "$now" = "$chosen " ] || fail "after a click on square $chosen the highlighted squares are: $now"

  # The same game with the selected square a given showing its solution digit, and square 1 an
  # empty player square: a window left without a focus widget gives the focus to the first
  # square that takes it.
  awk -v s="$chosen" "{
      sub(/\\r\$/, \"\"); at = index(\$0, \"Game:\"); head = substr(\$0, 1, at + 4); board = substr(\$0, at + 5)
      pos = 2
      for (n = 1; n <= 81; n++) { l = length(n \":\"); if (n == s) digit = substr(head, pos + l, 1); pos += l + 1 }
      out = \"\"; pos = 1
      for (n = 1; n <= 81; n++) { l = length(n \":\"); cell = substr(board, pos, l + 2); if (n == s) cell = n \":\" digit \"\\\\\"; else if (n == 1) cell = \"1: /\"; out = out cell; pos += l + 2 }
      printf \"%s%s%s\\r\\n\", head, out, substr(board, pos)
    }" "$work/new.txt" >"$work/given.txt"
  squares_of "$work/given.txt" | grep -q "^$chosen|[1-9]|\\\\\$" || fail "square $chosen is no given in the file to load"

  use_dialog "Open" "${load[@]}" "$work/given.txt"
  back_to_main
  settle "${quit[@]}"
  now=$(highlighted)
  [ -z "$now" ] || fail "after the load the highlighted squares are: $now (square $chosen selected, a given now)"

  # Typed keys have no square to go to; the pad writes into the selected square.
  xdotool key Return 5
  click "${nine[@]}"
  # Tab goes on from the selected square, to the next one, which takes the focus and the digit.
  xdotool key Tab
  settle "${print[@]}"
  now=$(highlighted)
  [ "$now" = "$next " ] || fail "Tab from square $chosen, a given now, highlighted the squares: $now"
  xdotool key 7
  use_dialog "Save As" "${save[@]}" "$work/after.txt"
  wait_for test -s "$work/after.txt" || fail "the game after the load was not saved"
  expected=$(squares_of "$work/given.txt" | sed "s/^$chosen|[1-9]|/$chosen|9|/; s/^$next| |/$next|7|/")
  actual=$(squares_of "$work/after.txt")
  [ "$actual" = "$expected" ] ||
    fail "square $chosen selected, $next after it; the board differs from the one loaded with 9 in $chosen and 7 in $next:
$(diff <(echo "$expected") <(echo "$actual"))"

  kill $pid $wm 2>/dev/null
  rm -rf "$work"
  wait "$pid" 2>/dev/null || true
  exit 0
' selection "$game" "$wm" "$screen"
