#!/usr/bin/env bash
# Starts the real game on a virtual X display, copied alone into a folder of its own as a player
# may copy it, and waits for its window: once where the player's file-size limit is 0, so that
# the first line Qt writes to the error output, a file, would end a game that does not ignore the
# signal such a write raises, and once as usual. Clicks its print key like a player: the print dialog must
# open (printing is part of the program, not a file beside it); Escape cancels it. Then clicks its
# own quit key and expects the game to end with status 0.
#   smoke_xvfb.sh GAME KEYPOINTS
set -euo pipefail
game="$1"
key_points="$2"
script_arguments=("$@")
source "$(dirname "$(readlink -f "$0")")/xvfb_session.sh" 1024x768 none

alone="$work/alone"
mkdir "$alone"
cp "$game" "$alone/"
ended() { ! running "$pid"; }

# Qt's plug-in search, asked for here, writes at once as the game starts.
start_game env QT_DEBUG_PLUGINS=1 sh -c 'ulimit -f 0 && cd / && exec "$1"' sh "$alone/$(basename "$game")"
stop_game
echo "ok: the window showed with a file-size limit of 0"

start_game sh -c 'cd / && exec "$1"' sh "$alone/$(basename "$game")"
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" = 600 ] && [ "$HEIGHT" = 570 ] || fail "window is ${WIDTH}x${HEIGHT}"

# The display hands the game the move before the click, however late the game reads them.
point_at "$X,$Y" "$print"
xdotool click 1
dialog=$(window_named "Print")
[ -n "$dialog" ] || fail "the print key opened no print dialog"
xdotool windowfocus --sync "$dialog" key Escape
wait_for not_shown "Print" || fail "Escape did not close the print dialog"

point_at "$X,$Y" "$quit"
xdotool click 1
wait_for ended || fail "the quit key did not end the game"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "ok: print dialog opened and closed, quit ended the game"
