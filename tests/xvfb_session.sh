# Sourced by the scripts that drive the real game on a virtual X display, run by the window
# manager openbox or by none:
#   game=GAME; key_points=KEYPOINTS; script_arguments=("$@"); source xvfb_session.sh SCREEN WM TOOL...
# (SCREEN: WIDTHxHEIGHT; WM: openbox or none; KEYPOINTS: the program that prints the points the
# scripts click, tests/keypoints.cpp). Outside the display, it checks for the tools named
# (skipping the test, 77, where one is missing), takes the key points from the windows as the
# game builds them, and runs the calling script again on a display of its own. On it, the key
# points are shell variables ("$load" is "x,y" in the main window), the window manager asked for
# runs, and the helpers below wait, find windows and read the screen's pixels; the game and the
# window manager end with the script.

# Deadline of every wait: long enough for a machine with every core busy.
patience=60
# Runs the command given until it succeeds; false once the deadline has passed.
wait_for() {
  local until=$((SECONDS + patience))
  while ! "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.02
  done
}
# A background job is signalled only while it still runs as this shell's child. Once ended, it
# is collected at once, and on a busy machine its id soon names another process (ids up to 32768
# go round in about a minute here), another test's display or game among them; between the look
# and the signal lie microseconds.
# Whether the job started as $1 (its $!) still runs.
running() {
  local job
  for job in $(jobs -rp); do [ "$job" = "$1" ] && return 0; done
  return 1
}
# Ends that job if it still runs, and collects it.
end_job() {
  if running "$1"; then kill "$1" 2>/dev/null || true; fi
  wait "$1" 2>/dev/null || true
}

if [ -z "${XVFB_SESSION:-}" ]; then
  tools=(Xvfb xdotool od awk "${@:3}")
  [ "$2" = openbox ] && tools+=(openbox)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
  done
  unset QT_QPA_PLATFORM
  session=$(mktemp -d)
  if ! QT_QPA_PLATFORM=offscreen "$key_points" >"$session/keypoints" 2>"$session/keypoints.err"; then
    echo "The key points do not hold:"
    cat "$session/keypoints.err"
    rm -rf "$session"
    exit 1
  fi
  # The server picks a free display itself and names it once it takes connections: no race
  # with other tests starting displays at the same moment. It keeps the screen in a file, where
  # the scripts read its pixels; without a pointer drawn into it, the file holds just what the
  # windows show. Without -noreset it resets whenever its last client leaves (a polling xdotool),
  # and a client connecting meanwhile is dropped: on a busy machine, the game now and then. Keys
  # never repeat (-r): xdotool, held up for a moment on a busy machine, would type twice.
  Xvfb -displayfd 3 -screen 0 "${1}x24" -fbdir "$session" -nocursor -nolisten tcp -noreset -r \
    3>"$session/display" 2>"$session/Xvfb.err" &
  xvfb=$!
  named_or_gone() { [ -s "$session/display" ] || ! running "$xvfb"; }
  wait_for named_or_gone
  display=$(head -1 "$session/display")
  status=1
  if [ -n "$display" ]; then
    status=0
    # On the display, XVFB_SESSION names the file the screen is kept in, XVFB_KEY_POINTS the
    # key points.
    DISPLAY=":$display" XVFB_SESSION="$session/Xvfb_screen0" XVFB_KEY_POINTS="$session/keypoints" \
      bash "$0" "${script_arguments[@]}" || status=$?
  else
    echo "Xvfb did not start"
  fi
  [ "$status" -eq 0 ] || [ ! -s "$session/Xvfb.err" ] || { echo "Xvfb's output:"; tail -n 20 "$session/Xvfb.err"; }
  end_job "$xvfb"
  rm -rf "$session"
  exit "$status"
fi
with_wm="$2"
source "$XVFB_KEY_POINTS"

work=$(mktemp -d)
pid=""
wm=""
stop_game() {
  if [ -n "$pid" ]; then
    end_job "$pid"
    pid=""
  fi
}
finish() {
  stop_game
  [ -z "$wm" ] || end_job "$wm"
  rm -rf "$work"
}
trap finish EXIT
# The game's own error output is shown only with a failure: a sanitizer's report among it.
fail() {
  echo "FAIL ($with_wm): $*"
  # The windows by id and name (a message of the game's carries the game's own title), and the
  # one with the keyboard focus.
  echo "The windows shown: $(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "$w $(xdotool getwindowname "$w" 2>/dev/null)"; done | paste -sd, || true)"
  echo "The keyboard focus: $(xdotool getwindowfocus 2>/dev/null || echo none)"
  [ -s "$work/game.err" ] && { echo "The game's error output:"; tail -n 60 "$work/game.err"; }
  exit 1
}

# The screen, as Xvfb draws it: an XWD file, a header of big-endian 32-bit fields, a colour map
# of 12-byte entries, then the pixels, 32 bits each, blue first.
frame_buffer="$XVFB_SESSION"
read -r header_size _ _ _ _ _ _ _ _ _ _ bits_per_pixel bytes_per_line _ _ _ _ _ _ colours \
  <<<"$(od -An -v -tu4 --endian=big -N80 "$frame_buffer" | tr -s " \n" "  ")"
[ "${bits_per_pixel:-}" = 32 ] || fail "the frame buffer has ${bits_per_pixel:-no} bits a pixel"
first_pixel=$((header_size + colours * 12))
# The colours (RRGGBB, one a line) of $3 screen pixels from x, y ($1, $2) to the right.
pixels_from() {
  od -An -v -tx1 -w4 -j $((first_pixel + $2 * bytes_per_line + $1 * 4)) -N $(($3 * 4)) "$frame_buffer" |
    awk '{ print toupper($3 $2 $1) }'
}
# The colour of the pixel x, y ($2, $3) of window $1.
window_pixel() {
  local x y
  IFS=, read -r x y <<<"$(offset "$(place "$1")" "$2" "$3")"
  pixels_from "$x" "$y" 1
}

if [ "$with_wm" = openbox ]; then
  # Without its edge resistance openbox puts a window exactly where the pointer takes it.
  cat >"$work/rc.xml" <<RC
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
</openbox_config>
RC
  openbox --sm-disable --config-file "$work/rc.xml" --startup "touch $work/ready" >/dev/null 2>&1 &
  wm=$!
  # A window mapped while openbox is still starting is never shown.
  wait_for test -e "$work/ready" || fail "openbox did not start"
fi

# The id of the shown window named exactly $1, or nothing.
shown_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true; }
# The same, waited for; nothing if it did not appear.
window_named() {
  local w=""
  has_window() { w=$(shown_window "$1"); [ -n "$w" ]; }
  wait_for has_window "$1" || return 0
  echo "$w"
}
# Starts the game, $game (with the command given instead, where one is), and waits for its
# main window, $main.
start_game() {
  if [ $# -gt 0 ]; then "$@" 2>>"$work/game.err" & else "$game" 2>>"$work/game.err" & fi
  pid=$!
  main=""
  # A game that ends before its window shows fails at once, not at the deadline.
  shown_or_ended() { main=$(shown_window "Orvanel Sudoku"); [ -n "$main" ] || ! running "$pid"; }
  wait_for shown_or_ended
  [ -n "$main" ] || fail "the game window did not appear"
}
# Whether no shown window is named exactly $1.
not_shown() { [ -z "$(shown_window "$1")" ]; }
# Whether window $1 has the keyboard focus.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Where window $1 stands on the screen: "x,y".
place() { xdotool getwindowgeometry --shell "$1" | sed -n "s/^[XY]=//p" | paste -sd,; }
at_place() { [ "$(place "$1")" = "$2" ]; }
# "x,y" moved by $2, $3.
offset() { local a b; IFS=, read -r a b <<<"$1"; echo "$((a + $2)),$((b + $3))"; }
# Moves the pointer to the point $2 ("x,y") of a window that stands at $1.
point_at() { local x y; IFS=, read -r x y <<<"$(offset "$1" "${2%,*}" "${2#*,}")"; xdotool mousemove "$x" "$y"; }
