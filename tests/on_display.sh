#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, through Qt's X platform, and ends with its
# status (77, a skip, where Xvfb is missing):
#   on_display.sh COMMAND [ARGUMENT...]
# The server picks a free display itself, so tests starting displays at once never collide.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/Xvfb.err" &
xvfb=$!
# Whether the server still runs: an id that has ended may since name another process.
xvfb_runs() { jobs -pr | grep -qx "$xvfb"; }
finish() {
  if xvfb_runs; then kill "$xvfb"; fi
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
deadline=$((SECONDS + 60))
until [ -s "$work/display" ] || ! xvfb_runs || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.02
done
display=$(head -1 "$work/display")
[ -n "$display" ] || { echo "Xvfb did not start:"; cat "$work/Xvfb.err"; exit 1; }
status=0
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
