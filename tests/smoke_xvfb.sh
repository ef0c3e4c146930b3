#!/usr/bin/env bash
# Starts the real game on a virtual X display, waits for its window, moves over and clicks its
# own quit key like a player, and expects the game to end with status 0.
set -euo pipefail
game="$1"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
unset QT_QPA_PLATFORM

work="$(mktemp -d)"
xvfb=""
pid=""
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

# Polls until the command succeeds: for as long as a machine starved of CPU may need, and on a
# passing run only as long as it takes.
within() { local end=$((SECONDS + 60)); until "$@"; do [ "$SECONDS" -lt "$end" ] || return 1; sleep 0.05; done; }
named() { [ -s "$work/display" ]; }
shown() { wid=$(xdotool search --onlyvisible --name "^Orvanel Sudoku$" 2>/dev/null | head -1 || true); [ -n "$wid" ]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

# Xvfb picks a free display itself and names it once it takes clients: unlike xvfb-run -a, two
# servers starting at once on a busy machine can't both take the same one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
within named || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$game" &
pid=$!
wid=""
shownOrEnded() { shown || ended; }
within shownOrEnded && ! ended || { echo "the game window did not appear"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = 600 ] && [ "$HEIGHT" = 570 ] || { echo "window is ${WIDTH}x${HEIGHT}"; exit 1; }
# The quit key lies at 6150, 7605 twips, 1605 x 420: its middle is at pixel 463, 521. The display
# hands the game the move before the click, however late the game reads them.
xdotool mousemove $((X + 463)) $((Y + 521))
xdotool click 1
within ended || { echo "the quit key did not end the game"; exit 1; }
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || { echo "the game ended with status $status"; exit 1; }
