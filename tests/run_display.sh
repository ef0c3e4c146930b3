#!/usr/bin/env bash
# scripts/run looks for the display before anything slow: unset, or naming a display no X server
# answers on, it says so in its message and ends with status 1, having installed and built
# nothing; on a display that answers it goes on to set up, build and start the game. It runs
# here as a copy whose setup, build and game only note that they ran.
#   run_display.sh SCRIPTS_DIR
set -euo pipefail
work=$(mktemp -d)
xvfb=""
# Whether the server started here still runs: an id that has ended may since name another process.
xvfb_runs() { [ -n "$xvfb" ] && jobs -pr | grep -qx "$xvfb"; }
finish() {
  if xvfb_runs; then kill "$xvfb"; fi
  [ -z "$xvfb" ] || wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work/scripts" "$work/build/src"
cp "$1/run" "$work/scripts/run"
steps=(scripts/setup scripts/build build/src/orvanel-sudoku)
for step in "${steps[@]}"; do
  printf '#!/bin/sh\necho %s >>"%s"\n' "$step" "$work/ran" >"$work/$step"
  chmod +x "$work/$step"
done

# Runs the copy with DISPLAY=$1 (none where $1 is "unset"); leaves its status, its output and
# the steps it ran.
run() {
  rm -f "$work/ran"
  touch "$work/ran"
  status=0
  if [ "$1" = unset ]; then
    env -u DISPLAY "$work/scripts/run" >"$work/out" 2>&1 || status=$?
  else
    DISPLAY="$1" "$work/scripts/run" >"$work/out" 2>&1 || status=$?
  fi
  ran=$(paste -sd' ' "$work/ran")
}
fail() {
  echo "FAIL (DISPLAY=$1): $2; it said:"
  cat "$work/out"
  exit 1
}
# scripts/run with DISPLAY=$1 must stop at once, saying $2.
refused() {
  run "$1"
  [ "$status" -eq 1 ] || fail "$1" "status $status"
  [ -z "$ran" ] || fail "$1" "it ran $ran first"
  grep -qF -- "$2" "$work/out" || fail "$1" "no \"$2\""
  grep -qF "from a terminal on the desktop where you want to play" "$work/out" || fail "$1" "not what to do"
  echo "ok: DISPLAY=$1 refused before setup"
}
# scripts/run with DISPLAY=$1 must go on to set up, build and start the game.
accepted() {
  run "$1"
  [ "$status" -eq 0 ] || fail "$1" "status $status"
  [ "$ran" = "${steps[*]}" ] || fail "$1" "it ran \"$ran\""
  echo "ok: DISPLAY=$1 set up, built and started"
}

# A display number no server has taken: no socket in a file or in the abstract namespace, and
# no TCP port listened on. Counted down from high up, where the servers that pick their own
# number (counting up from 0) never come.
taken() {
  [ -e "/tmp/.X11-unix/X$1" ] || grep -q " @/tmp/.X11-unix/X$1\$" /proc/net/unix ||
    grep -qE "^ *[0-9]+: [0-9A-F]+:$(printf %04X $((6000 + $1))) [0-9A-F]+:[0-9A-F]+ 0A " /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
free=59999
while taken "$free"; do
  free=$((free - 1))
done

refused unset "DISPLAY is not set"
for display in ":$free" ":$free.0" "unix/:$free" "127.0.0.1:$free" "localhost:$free.0" "no display"; do
  refused "$display" "The X display \"$display\" does not answer"
done

command -v Xvfb >/dev/null || { echo "Xvfb missing: a display that answers is not tried"; exit 77; }
# A live server, on a display it picks itself, taking connections by socket and by TCP; it
# does not reset as each check leaves, and so never turns the next one away meanwhile.
Xvfb -displayfd 3 -listen tcp -noreset 3>"$work/display" 2>"$work/Xvfb.err" &
xvfb=$!
deadline=$((SECONDS + 60))
until [ -s "$work/display" ] || ! xvfb_runs || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.02
done
live=$(head -1 "$work/display")
[ -n "$live" ] || { echo "Xvfb did not start:"; cat "$work/Xvfb.err"; exit 1; }
for display in ":$live" ":$live.0" "unix/:$live" "127.0.0.1:$live.0"; do
  accepted "$display"
done
