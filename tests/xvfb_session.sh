# Sourced by the scripts that drive the real game on a virtual X display, run by the window
# manager openbox or by none:
#   script_arguments=("$@"); source xvfb_session.sh SCREEN WM TOOL...
# (SCREEN: WIDTHxHEIGHT; WM: openbox or none). Outside the display, it checks for the tools
# named (skipping the test, 77, where one is missing) and runs the calling script again on a
# display of its own. On it, it starts the window manager asked for and leaves the helpers
# below; the game and the window manager end with the script.

if [ -z "${XVFB_SESSION:-}" ]; then
  tools=(Xvfb xdotool "${@:3}")
  [ "$2" = openbox ] && tools+=(openbox)
  for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
  done
  unset QT_QPA_PLATFORM
  # The server picks a free display itself and names it once it takes connections: no race
  # with other tests starting displays at the same moment.
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$display_file" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 1200); do
    [ -s "$display_file" ] || ! kill -0 "$xvfb" 2>/dev/null && break
    sleep 0.05
  done
  display=$(head -1 "$display_file")
  rm -f "$display_file"
  [ -n "$display" ] || { kill "$xvfb" 2>/dev/null; echo "Xvfb did not start"; exit 1; }
  status=0
  DISPLAY=":$display" XVFB_SESSION=1 bash "$0" "${script_arguments[@]}" || status=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  exit "$status"
fi
with_wm="$2"

# Deadline of every wait: long enough for a machine with every core busy.
patience=60
work=$(mktemp -d)
pid=""
wm=""
stop_game() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
  fi
}
finish() {
  stop_game
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() { echo "FAIL ($with_wm): $*"; exit 1; }

# Runs the command given until it succeeds; false once the deadline has passed.
wait_for() {
  local until=$((SECONDS + patience))
  while ! "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.02
  done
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
# Where window $1 stands on the screen: "x,y".
place() { xdotool getwindowgeometry --shell "$1" | sed -n "s/^[XY]=//p" | paste -sd,; }
at_place() { [ "$(place "$1")" = "$2" ]; }
# "x,y" moved by $2, $3.
offset() { IFS=, read -r a b <<<"$1"; echo "$((a + $2)),$((b + $3))"; }
# Moves the pointer to the point $2 ("x,y") of a window that stands at $1.
point_at() { IFS=, read -r x y <<<"$(offset "$1" "${2%,*}" "${2#*,}")"; xdotool mousemove "$x" "$y"; }
