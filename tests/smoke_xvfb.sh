#!/usr/bin/env bash
# Starts the real game on a virtual X display, waits for its window, moves over and clicks its
# own quit key like a player, and expects the game to end with status 0.
set -euo pipefail
game="$1"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run or xdotool missing"; exit 77; }
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  # Polls until the command succeeds: for as long as a machine starved of CPU may need, and on a
  # passing run only as long as it takes.
  within() { local end=$((SECONDS + 60)); until "$@"; do [ "$SECONDS" -lt "$end" ] || return 1; sleep 0.05; done; }
  shown() { wid=$(xdotool search --onlyvisible --name "^Orvanel Sudoku$" 2>/dev/null | head -1 || true); [ -n "$wid" ]; }
  ended() { ! kill -0 "$pid" 2>/dev/null; }

  "$1" & pid=$!
  wid=""
  if ! within shown; then echo "the game window did not appear"; kill "$pid"; exit 1; fi
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = 600 ] && [ "$HEIGHT" = 570 ] || { echo "window is ${WIDTH}x${HEIGHT}"; kill "$pid"; exit 1; }
  # The quit key lies at 6150, 7605 twips, 1605 x 420: its middle is at pixel 463, 521. The
  # display hands the game the move before the click, however late the game reads them.
  xdotool mousemove $((X + 463)) $((Y + 521))
  xdotool click 1
  if ! within ended; then echo "the quit key did not end the game"; kill "$pid"; exit 1; fi
  wait "$pid"
' smoke "$game"
