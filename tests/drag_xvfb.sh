#!/usr/bin/env bash
# Drags the real game's main window and About window by their title strips on a virtual X
# display, run by the window manager openbox or by none, the way hands do: the last move and the
# release at the same instant or 1, 20 or 50 ms apart, first moves of 1 to 30 pixels, on windows
# that have long been shown and on windows that have only just appeared (the game still building
# its input boxes). Each window must follow the pointer while the button is held, end where the
# pointer ends less the point gripped, to the pixel, and stay there once the button is up, also
# while the pointer wanders on.
#
# Nothing here waits a fixed time for the game: after each release the pointer moves onto a key
# and the script waits, with a generous deadline, until the key shows its highlight. The game has
# then taken every event up to that move, and a window that still followed the pointer (or a
# window manager still carrying it) would have taken the pointer off the key.
#   drag_xvfb.sh GAME KEYPOINTS PICTURES openbox|none   (PICTURES: the folder of the game's pictures)
set -euo pipefail

game="$1"
key_points="$2"
pictures="$3"
script_arguments=("$@")
source "$(dirname "$(readlink -f "$0")")/xvfb_session.sh" 1024x768 "$4" identify

# The colour the picture file $1, standing at $3 ("x,y") in its window, shows at the window's
# point $2, RRGGBB as the window's are read.
picture_at() {
  identify -format "%[hex:p{$((${2%,*} - ${3%,*})),$((${2#*,} - ${3#*,}))}]" "$pictures/$1" | cut -c1-6
}
shows_colour() { [ "$(window_pixel "$1" "$2" "$3")" = "$4" ]; }

# Per window (main, about): a bare spot whose mouse move hides the key highlight (*_bare), and
# the middle of a key (*_spot) with the colour it shows there highlighted (*_lit, its hover
# picture's) and plain. Main window: the quit key; About window: its CLOSE key.
main_spot="$quit"
main_lit=$(picture_at imgQuit.png "$quit" "$quit_picture")
main_plain=$(picture_at background.png "$quit" 0,0)
about_spot="$about_close"
about_lit=$(picture_at close-hover.png "$about_close" "$about_close_picture")
about_plain=$(picture_at about.png "$about_close" 0,0)
[ "$main_lit" != "$main_plain" ] && [ "$about_lit" != "$about_plain" ] ||
  fail "the chosen key points look alike highlighted and plain"

# Brings window $1 of kind $2 (main, about), standing at $3, to a known state: its key plain.
settle() {
  local bare="${2}_bare" key="${2}_spot" plain="${2}_plain"
  point_at "$3" "${!bare}"
  IFS=, read -r kx ky <<<"${!key}"
  wait_for shows_colour "$1" "$kx" "$ky" "${!plain}" ||
    fail "$2 window: its key did not go plain, the window stands at $(place "$1")"
}

# drag WINDOW KIND GRIP FIRST REST GAP LOOK WHAT [STEPS PACE]
# Presses the left button at GRIP ("x,y" in the window), moves FIRST pixels to the right (to the
# left where FIRST is negative), then by REST ("dx,dy") in STEPS steps (3) PACE seconds apart
# (0.02), and releases GAP milliseconds after the last move (0: in the same breath). LOOK says
# what is looked at before the release: "fresh", nothing (the window has only just appeared);
# "first", the window after the first move; "held", that and the window after the last move.
drag() {
  local w=$1 kind=$2 grip=$3 first=$4 rest=$5 gap=$6 look=$7 what=$8 steps=${9:-3} pace=${10:-0.02}
  local start want x y rx ry k key lit moves=()
  start=$(place "$w")
  [ "$look" = fresh ] || settle "$w" "$kind" "$start"
  IFS=, read -r x y <<<"$(offset "$start" "${grip%,*}" "${grip#*,}")"
  xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mousemove $((x + first)) "$y"
  if [ "$look" != fresh ] && [ "$first" != 0 ]; then
    wait_for at_place "$w" "$(offset "$start" "$first" 0)" ||
      { xdotool mouseup 1; fail "$what: the window did not follow a first move of $first, it stands at $(place "$w")"; }
  fi
  IFS=, read -r rx ry <<<"$rest"
  if [ "$rx,$ry" != 0,0 ]; then
    for ((k = 1; k < steps; k++)); do
      moves+=(sleep "$pace" mousemove $((x + first + rx * k / steps)) $((y + ry * k / steps)))
    done
  fi
  moves+=(mousemove $((x + first + rx)) $((y + ry)))
  want=$(offset "$start" $((first + rx)) "$ry")
  if [ "$look" = held ]; then
    xdotool "${moves[@]}"
    wait_for at_place "$w" "$want" ||
      { xdotool mouseup 1; fail "$what: with the button held the window stands at $(place "$w"), not $want"; }
    moves=()
  fi
  [ "$gap" = 0 ] || moves+=(sleep "0.$(printf %03d "$gap")")
  # Free of the button, the pointer wanders off the strip and back onto it (where the game may
  # take only the last of quick moves); the window must not go with it.
  IFS=, read -r x y <<<"$(offset "$want" "${grip%,*}" "${grip#*,}")"
  moves+=(mouseup 1 mousemove $((x + 37)) "$y" mousemove $((x + 15)) $((y + 60)) mousemove $((x - 23)) $((y + 2)))
  xdotool "${moves[@]}"
  wait_for at_place "$w" "$want" || fail "$what: the window ended at $(place "$w"), not $want"
  # The key lights up only once the game has taken every move so far with the window in place.
  key="${kind}_spot"
  lit="${kind}_lit"
  point_at "$want" "${!key}"
  IFS=, read -r kx ky <<<"${!key}"
  wait_for shows_colour "$w" "$kx" "$ky" "${!lit}" ||
    fail "$what: after the release the window went on to $(place "$w") from $want"
  at_place "$w" "$want" || fail "$what: after the release the window went on to $(place "$w") from $want"
  echo "ok ($with_wm) $what"
}

# The table: each gap between the last move and the release with each first-move length, the
# direction alternating so that the window stays on the screen.
drag_table() {
  local w=$1 kind=$2 grip=$3 sign=1 first gap
  for first in 2 10 30; do
    for gap in 0 1 20 50; do
      drag "$w" "$kind" "$grip" $((sign * first)) "$((sign * 100)),$((sign * 60))" "$gap" first \
        "$kind window, first move $first px, release $gap ms after the last move"
      sign=$((-sign))
    done
  done
  # A quick hand: forty moves half a millisecond apart.
  drag "$w" "$kind" "$grip" 3 117,80 0 held "$kind window, forty moves 0.5 ms apart" 40 0.0005
  drag "$w" "$kind" "$grip" -3 -117,-80 1 held "$kind window, forty moves 0.5 ms apart, back" 40 0.0005
  # A sloppy click: the pointer slips a pixel as the button goes up; and a clean click.
  for gap in 0 20; do
    drag "$w" "$kind" "$grip" 1 0,0 "$gap" first "$kind window, a click that slips 1 px, release $gap ms after"
  done
  drag "$w" "$kind" "$grip" 0 0,0 0 first "$kind window, a click"
}

start_centred() {
  start_game
  wait_for at_place "$main" "$centred" || fail "the window opened at $(place "$main"), not centred at $centred"
}

eval "$(xdotool getdisplaygeometry --shell)"
centred="$(( (WIDTH - 600) / 2 )),$(( (HEIGHT - 570) / 2 ))"

# Right after the main window appears, while the game is still building its input boxes.
lengths=(2 10 30 10)
i=0
for gap in 0 1 20 50; do
  start_centred
  drag "$main" main "$main_grip" "${lengths[$i]}" 100,60 "$gap" fresh \
    "main window just shown, first move ${lengths[$i]} px, release $gap ms after the last move"
  stop_game
  i=$((i + 1))
done

start_centred
drag_table "$main" main "$main_grip"
main_place=$(place "$main")

open_about() {
  point_at "$main_place" "$about_key"
  xdotool click 1
  about=$(window_named "About Orvanel Sudoku")
  [ -n "$about" ] || fail "the About window did not appear"
}

# Right after the About window appears; its CLOSE key closes it for the next one.
i=0
for gap in 0 1 20 50; do
  open_about
  drag "$about" about "$about_grip" "${lengths[$i]}" 80,70 "$gap" fresh \
    "About window just shown, first move ${lengths[$i]} px, release $gap ms after the last move"
  xdotool click 1
  wait_for not_shown "About Orvanel Sudoku" || fail "the About window's CLOSE key did not close it"
  i=$((i + 1))
done

open_about
drag_table "$about" about "$about_grip"
at_place "$main" "$main_place" || fail "the main window moved with the About window, to $(place "$main") from $main_place"
echo "all drags held ($with_wm)"
