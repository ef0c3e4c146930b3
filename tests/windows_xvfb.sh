#!/usr/bin/env bash
# Shows the real game's windows at twice the size on a 1280 x 1024 virtual X display, run by the
# window manager openbox or by none, where the main window and the About window are taller than
# the screen: each keeps its top-left corner, and so its title strip, on the screen; the main
# window stays centred across, the result windows, which fit, centred both ways. The result
# windows carry no icon of the game's, the main window does.
#   windows_xvfb.sh GAME KEYPOINTS openbox|none
set -euo pipefail

game="$1"
key_points="$2"
script_arguments=("$@")
source "$(dirname "$(readlink -f "$0")")/xvfb_session.sh" 1280x1024 "$3" xprop

# Design pixels are two screen pixels each.
export QT_SCALE_FACTOR=2
at() { point_at "$1" "$((2 * ${2%,*})),$((2 * ${2#*,}))"; }
# The icon a window hands the window system ("45 x 45"), or nothing.
icon_size() { xprop -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]* x [0-9]*\)).*/\1/p' | head -1; }

start_game
# 1200 x 1140 on 1280 x 1024: centred across, at the top.
wait_for at_place "$main" 40,0 || fail "the main window stands at $(place "$main"), not 40,0"
main_place=$(place "$main")
[ "$(icon_size "$main")" = "45 x 45" ] || fail "the main window's icon is '$(icon_size "$main")', not the game's 45 x 45"

# A result window: 940 x 402, centred.
result_window() {
  local w
  w=$(window_named "$1")
  [ -n "$w" ] || fail "'$1' did not appear"
  wait_for at_place "$w" 170,310 || fail "'$1' stands at $(place "$w"), not centred at 170,310"
  # Without a window manager the window shows what the game gave it; openbox gives a window
  # without an icon its own generic picture, never the game's.
  if [ "$with_wm" = none ]; then
    [ -z "$(icon_size "$w")" ] || fail "'$1' carries an icon of $(icon_size "$w")"
  else
    [ "$(icon_size "$w")" != "45 x 45" ] || fail "'$1' carries the game's icon"
  fi
  echo "ok ($with_wm) '$1' centred at $(place "$w"), icon: $(icon_size "$w")"
}

# The check key on an empty board.
at "$main_place" "$check"
xdotool click 1
result_window "Your solution is incorrect!"

# A new game, its solution shown, checked: correct. The new game is made a moment after its key,
# so the solution and check keys are pressed again until the correct-solution window shows.
at "$main_place" "$new_game"
xdotool click 1
correct_shown() {
  at "$main_place" "$solution"
  xdotool click 1
  at "$main_place" "$check"
  xdotool click 1
  [ -n "$(shown_window "Your solution is correct!")" ]
}
wait_for correct_shown || fail "the correct-solution window did not appear"
result_window "Your solution is correct!"

# The About window stands where the system puts it, with its top-left corner on the screen.
at "$main_place" "$about_key"
xdotool click 1
about=$(window_named "About Orvanel Sudoku")
[ -n "$about" ] || fail "the About window did not appear"
IFS=, read -r x y <<<"$(place "$about")"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt 1280 ] && [ "$y" -lt 1024 ] ||
  fail "the About window's top-left corner is off the screen, at $x,$y"
echo "ok ($with_wm) About window at $x,$y"
