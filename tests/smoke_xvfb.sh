#!/usr/bin/env bash
# Starts the real game on a virtual X display, copied alone into a folder of its own as a player
# may copy it, and waits for its window. Clicks its print key like a player: the print dialog must
# open (printing is part of the program, not a file beside it); Escape cancels it. Then clicks its
# own quit key and expects the game to end with status 0.
set -euo pipefail
game="$1"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run or xdotool missing"; exit 77; }
unset QT_QPA_PLATFORM
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
cp "$game" "$alone/"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd /
  "$1" & pid=$!
  fail() { echo "$*"; kill "$pid"; exit 1; }
  # The window id of the first shown window named exactly $1, or nothing after half a minute.
  find_window() { timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  wid=$(find_window "Orvanel Sudoku")
  [ -n "$wid" ] || fail "the game window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = 600 ] && [ "$HEIGHT" = 570 ] || fail "window is ${WIDTH}x${HEIGHT}"

  # The print key lies at 4410, 7605 twips, 1605 x 420: its middle is at pixel 347, 521.
  xdotool mousemove $((X + 347)) $((Y + 521)); sleep 0.2
  xdotool click 1
  dialog=$(find_window "Print")
  [ -n "$dialog" ] || fail "the print key opened no print dialog"
  xdotool windowfocus --sync "$dialog" key Escape
  for _ in $(seq 400); do
    xdotool search --onlyvisible --name "^Print\$" >/dev/null 2>&1 || break
    sleep 0.05
  done
  xdotool search --onlyvisible --name "^Print\$" >/dev/null 2>&1 && fail "Escape did not close the print dialog"

  # The quit key lies at 6150, 7605 twips, 1605 x 420: its middle is at pixel 463, 521.
  xdotool mousemove $((X + 463)) $((Y + 521)); sleep 0.2
  xdotool click 1
  for _ in $(seq 400); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && fail "the quit key did not end the game"
  wait "$pid"
' smoke "$alone/$(basename "$game")"
