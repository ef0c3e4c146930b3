#!/usr/bin/env bash
# Starts the real game on a virtual X display, run by the window manager openbox or by none,
# checks that it opens centred, then clicks and drags the main window and the About window by
# their title strips the way a hand does: each window must follow the pointer while the button
# is held and stay where it was left once the button is up. Two drags in a row, since the second
# is where a window manager's move asked at the wrong time shows.
#   drag_xvfb.sh GAME openbox|none
set -euo pipefail
game="$1"
wm="$2"
tools=(xvfb-run xdotool)
[ "$wm" = openbox ] && tools+=(openbox)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  game="$1"
  with_wm="$2"
  work=$(mktemp -d)
  ready="$work/ready"
  pid=""
  wm=""
  fail() { echo "$*"; kill $pid $wm 2>/dev/null; rm -rf "$work"; exit 1; }
  if [ "$with_wm" = openbox ]; then
    # Without its edge resistance openbox puts a window exactly where the pointer takes it.
    cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
</openbox_config>
EOF
    openbox --sm-disable --config-file "$work/rc.xml" --startup "touch $ready" >/dev/null 2>&1 & wm=$!
    # A window mapped while openbox is still starting is never shown.
    for _ in $(seq 200); do [ -e "$ready" ] && break; sleep 0.05; done
    [ -e "$ready" ] || fail "openbox did not start"
  fi
  "$game" 2>/dev/null & pid=$!

  # The window id of the first shown window named exactly $1.
  find_window() {
    local w=""
    for _ in $(seq 200); do
      w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
      [ -n "$w" ] && break
      sleep 0.05
    done
    echo "$w"
  }
  place() { xdotool getwindowgeometry --shell "$1" | sed -n "s/^[XY]=//p" | paste -sd,; }
  # Waits until window $1 stands at one of the places that follow ("x,y"); says where it stands.
  wait_place() {
    local w=$1 now="" p
    shift
    for _ in $(seq 60); do
      now=$(place "$w")
      for p in "$@"; do
        [ "$now" = "$p" ] && { echo "$now"; return; }
      done
      sleep 0.05
    done
    echo "$now"
  }

  main=$(find_window "Orvanel Sudoku")
  [ -n "$main" ] || fail "the game window did not appear"
  eval "$(xdotool getdisplaygeometry --shell)"
  centred="$(( (WIDTH - 600) / 2 )),$(( (HEIGHT - 570) / 2 ))"
  now=$(wait_place "$main" "$centred")
  [ "$now" = "$centred" ] || fail "the window opened at $now, not centred at $centred"

  # drag WINDOW GRIP_X GRIP_Y DX DY WHAT: presses the left button at the grip (window
  # coordinates), moves the pointer one pixel, then by DX, DY in four steps, checks the window on
  # the way and after the release. A window manager carries the window from the first move on,
  # so that one pixel may be lost with it; without one the window keeps the grip exactly.
  drag() {
    local w=$1 gx=$2 gy=$3 dx=$4 dy=$5 x y k want lossy now
    IFS=, read -r x y <<<"$(place "$w")"
    xdotool mousemove $((x + gx)) $((y + gy))
    sleep 0.1
    xdotool mousedown 1
    sleep 0.05
    xdotool mousemove $((x + gx + 1)) $((y + gy))
    for k in 1 2 3 4; do
      sleep 0.05
      xdotool mousemove $((x + gx + dx * k / 4)) $((y + gy + dy * k / 4))
    done
    want="$((x + dx)),$((y + dy))"
    lossy=$want
    [ "$with_wm" = openbox ] && lossy="$((x + dx - 1)),$((y + dy))"
    now=$(wait_place "$w" "$want" "$lossy")
    [ "$now" = "$want" ] || [ "$now" = "$lossy" ] ||
      { xdotool mouseup 1; fail "$6: with the button held the window stands at $now, not $want"; }
    want=$now
    xdotool mouseup 1
    sleep 0.2
    # Free of the button, the pointer wanders off; the window must not go with it.
    xdotool mousemove_relative -- 37 -23
    sleep 0.1
    xdotool mousemove_relative -- -60 51
    sleep 0.3
    now=$(place "$w")
    [ "$now" = "$want" ] || fail "$6: after the release the window went on to $now from $want"
  }

  # A quick click on the strip is no drag, whatever the pointer does next.
  IFS=, read -r x y <<<"$centred"
  xdotool mousemove $((x + 150)) $((y + 10)) click 1
  sleep 0.2
  xdotool mousemove_relative -- 80 90
  sleep 0.3
  now=$(place "$main")
  [ "$now" = "$centred" ] || fail "a click on the strip took the window along, to $now"

  drag "$main" 200 10 90 60 "main window, first drag"
  drag "$main" 300 12 -70 45 "main window, second drag"
  main_place=$(place "$main")

  # The about key, 8100, 0, 315 x 330 twips: its middle is at pixel 550, 11.
  IFS=, read -r x y <<<"$main_place"
  xdotool mousemove $((x + 550)) $((y + 11)) click 1
  about=$(find_window "About Orvanel Sudoku")
  [ -n "$about" ] || fail "the About window did not appear"
  drag "$about" 250 10 80 70 "About window, first drag"
  drag "$about" 120 8 -60 -40 "About window, second drag"
  now=$(place "$main")
  [ "$now" = "$main_place" ] || fail "the main window moved with the About window, to $now from $main_place"

  kill $pid $wm 2>/dev/null
  rm -rf "$work"
  wait "$pid" 2>/dev/null || true
  exit 0
' drag "$game" "$wm"
