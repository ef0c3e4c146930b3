#!/usr/bin/env bash
# Starts the real game on a virtual X display, waits for its window, moves over and clicks its
# own quit key like a player, and expects the game to end with status 0.
set -euo pipefail
game="$1"
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "xvfb-run or xdotool missing"; exit 77; }
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  wid=""
  for _ in $(seq 200); do
    wid=$(xdotool search --onlyvisible --name "^Orvanel Sudoku$" 2>/dev/null | head -1 || true)
    [ -n "$wid" ] && break
    sleep 0.05
  done
  if [ -z "$wid" ]; then echo "the game window did not appear"; kill "$pid"; exit 1; fi
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "$WIDTH" = 600 ] && [ "$HEIGHT" = 570 ] || { echo "window is ${WIDTH}x${HEIGHT}"; kill "$pid"; exit 1; }
  # The quit key lies at 6150, 7605 twips, 1605 x 420: its middle is at pixel 463, 521.
  xdotool mousemove $((X + 463)) $((Y + 521)); sleep 0.2
  xdotool click 1
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then echo "the quit key did not end the game"; kill "$pid"; exit 1; fi
  wait "$pid"
' smoke "$game"
