#!/usr/bin/env bash
# scripts/run asks the display's X server for the game before anything slow: unset, naming a
# display where no X server answers (none runs there, a stopped one, another program on its
# port) or one that turns this user away, it says so and ends with status 1, having installed and
# built nothing; on a display that takes the game it goes on to set up, build and start it, also
# when started through symbolic links. It runs here as a copy whose setup, build and game only
# note that they ran.
#   run_display.sh SCRIPTS_DIR
set -euo pipefail
work=$(mktemp -d)
started=()
# Whether the job started as $1 (its $!) still runs: an id that has ended may since name another
# process.
runs() { jobs -pr | grep -qx "$1"; }
finish() {
  local job
  # A stopped server takes the signal to end only once it goes on.
  for job in "${started[@]}"; do
    if runs "$job"; then { kill -CONT "$job" && kill "$job"; } 2>/dev/null || true; fi
  done
  for job in "${started[@]}"; do wait "$job" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

mkdir -p "$work/scripts" "$work/build/src" "$work/cwd" "$work/home" "$work/elsewhere/"{bin,links}
cp "$1/run" "$1/display-check" "$work/scripts/"
steps=(scripts/setup scripts/build build/src/orvanel-sudoku)
for step in "${steps[@]}"; do
  printf '#!/bin/sh\necho %s >>"%s"\n' "$step" "$work/ran" >"$work/$step"
  chmod +x "$work/$step"
done
# Links in a folder of their own, whose parent holds no scripts: by a name on PATH, relative, and
# a link to a link.
ln -s "$work/scripts/run" "$work/elsewhere/bin/orvanel-sudoku"
ln -s ../../scripts/run "$work/elsewhere/links/relative"
ln -s ../bin/orvanel-sudoku "$work/elsewhere/links/chain"
# No cookie but where a row gives one.
: >"$work/none"
export XAUTHORITY="$work/none"

# Runs the copy ($via: a path from $work/cwd, or a name on PATH) from $work/cwd with DISPLAY=$1
# (none where $1 is "unset") and the variables after it, as env takes them; leaves its status,
# its output and the steps it ran. A check that never ends fails at a minute.
via="$work/scripts/run"
run() {
  local display=$1
  shift
  if [ "$display" = unset ]; then set -- -u DISPLAY "$@"; else set -- "$@" DISPLAY="$display"; fi
  : >"$work/ran"
  status=0
  (cd "$work/cwd" && timeout 60 env "$@" "$via") >"$work/out" 2>&1 || status=$?
  ran=$(paste -sd' ' "$work/ran")
}
fail() {
  echo "FAIL ($label): $1; it said:"
  cat "$work/out"
  exit 1
}
# scripts/run with DISPLAY=$1 (and the variables after $2) must stop at once, saying $2.
refused() {
  local display=$1 told=$2
  shift 2
  label="DISPLAY=$display${*:+ $*}"
  label=${label//"$work/"/}
  run "$display" "$@"
  [ "$status" -eq 1 ] || fail "status $status"
  [ -z "$ran" ] || fail "it ran $ran first"
  grep -qF -- "$told" "$work/out" || fail "no \"$told\""
  grep -qF "from a terminal on the desktop where you want to play" "$work/out" || fail "not what to do"
  echo "ok: $label refused before setup"
}
# scripts/run with DISPLAY=$1 (and the variables after it) must go on to set up, build and start
# the game.
accepted() {
  label="DISPLAY=$* through $via"
  label=${label//"$work/"/}
  run "$@"
  [ "$status" -eq 0 ] || fail "status $status"
  [ "$ran" = "${steps[*]}" ] || fail "it ran \"$ran\""
  echo "ok: $label set up, built and started"
}

# Waits, a minute at most, until file $1 is written while job $2 runs; false if it was not.
written() {
  local deadline=$((SECONDS + 60))
  until [ -s "$1" ] || ! runs "$2" || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.02
  done
  [ -s "$1" ]
}
# The highest display number whose TCP port exists (65535).
top_number=59535
# Whether display $1's TCP port is listened on.
tcp_listens() {
  grep -qE "^ *[0-9]+: [0-9A-F]+:$(printf %04X $((6000 + $1))) [0-9A-F]+:[0-9A-F]+ 0A " \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
# A display number no server has taken: no socket in a file or in the abstract namespace, and
# no TCP port listened on. Counted down from high up, where the servers that pick their own
# number (counting up from 0) never come.
taken() {
  [ -e "/tmp/.X11-unix/X$1" ] || grep -q " @/tmp/.X11-unix/X$1\$" /proc/net/unix || tcp_listens "$1"
}
free=$top_number
while taken "$free"; do
  free=$((free - 1))
done

# Holds a display number of its own, counted down the same way: its abstract socket's name
# bound, never listening, so that no server's pick takes it and a client's connection there is
# refused at once. With "garbage" or "close" it also listens on the display's TCP port as a
# program that is no X server, answering with a line of its own or closing at once; with "free"
# it leaves the port free for a server. Leaves the number in $number.
cat >"$work/hold.pl" <<'PERL'
use strict;
use warnings;
use IO::Socket::IP;
use IO::Socket::UNIX;
my ($mode, $number) = @ARGV;
my ($name, $port);
for (; $number >= 0; $number--) {
  next if -e "/tmp/.X11-unix/X$number";
  $name = IO::Socket::UNIX->new(Local => "\0/tmp/.X11-unix/X$number") or next;
  $port = IO::Socket::IP->new(LocalHost => "127.0.0.1", LocalPort => 6000 + $number, Listen => 5,
    ReuseAddr => 1) or next;
  last;
}
die "no display number is free\n" if $number < 0;
undef $port if $mode eq "free";
$| = 1;
print "$number\n";
while ($port && (my $client = $port->accept)) {
  print $client "Hello: no X server here.\n" if $mode eq "garbage";
  close $client;
}
sleep;
PERL
hold() {
  rm -f "$work/held"
  perl "$work/hold.pl" "$1" "$top_number" >"$work/held" 2>"$work/hold.err" &
  started+=("$!")
  written "$work/held" "$!" || { echo "Nothing held a display number:"; cat "$work/hold.err"; exit 1; }
  number=$(head -1 "$work/held")
}
# The ways display $1 takes connections: which of its abstract socket, file socket and TCP port
# listen.
listening() {
  local ways=()
  grep -qE " 00010000 [0-9A-F]+ 01 [0-9]+ @/tmp/.X11-unix/X$1\$" /proc/net/unix && ways+=(abstract)
  grep -qE " 00010000 [0-9A-F]+ 01 [0-9]+ /tmp/.X11-unix/X$1\$" /proc/net/unix && ways+=(file)
  tcp_listens "$1" && ways+=(tcp)
  echo "${ways[*]}"
}

refused unset "DISPLAY is not set"
for display in ":$free" ":$free.0" "unix/:$free" "127.0.0.1:$free" "localhost:$free.0" "no display"; do
  refused "$display" "The X display \"$display\" does not answer (no X server runs there)"
done
# A socket of its own is the game's to open.
accepted "/tmp/launch-display/org.x:0"
# Another program on the display's TCP port, reached there and from the local display, whose
# own sockets refuse.
for mode in garbage close; do
  hold "$mode"
  for display in "127.0.0.1:$number" ":$number"; do
    refused "$display" "The X display \"$display\" does not answer (what listens there is not an X server)"
  done
done

command -v Xvfb >/dev/null || { echo "Xvfb missing: a display that answers is not tried"; exit 77; }
# Starts Xvfb with the options given; it does not reset as each check leaves, and so never turns
# the next one away meanwhile. Leaves its job in $server and its display, once it takes
# connections, in $number: one it picks itself where none is given.
serve() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -noreset "$@" 3>"$work/display" 2>"$work/Xvfb.err" &
  server=$!
  started+=("$server")
  written "$work/display" "$server" || { echo "Xvfb $* did not start:"; cat "$work/Xvfb.err"; exit 1; }
  number=$(head -1 "$work/display")
}

# A live server taking connections by each socket.
serve -listen tcp
live=$number
live_server=$server
for display in ":$live" ":$live.0" "unix/:$live" "127.0.0.1:$live.0"; do
  accepted "$display"
done
# Started through the links, from a folder of its own.
via=orvanel-sudoku
accepted ":$live" PATH="$work/elsewhere/bin:/usr/bin:/bin"
for via in ../elsewhere/links/relative "$work/elsewhere/links/chain"; do
  accepted ":$live"
done
via="$work/scripts/run"

# A server on one socket alone. One without the abstract socket is started on a held display: it
# would pick one another server has, and replace that server's file socket.
for row in "abstract:-nolisten unix" "file:-nolisten local -nolisten tcp" \
  "tcp:-listen tcp -nolisten unix -nolisten local"; do
  read -ra options <<<"${row#*:}"
  if [ "${row%%:*}" = abstract ]; then
    serve "${options[@]}"
  else
    hold free
    serve ":$number" "${options[@]}"
  fi
  ways=$(listening "$number")
  [ "$ways" = "${row%%:*}" ] || { echo "FAIL: Xvfb ${options[*]} takes connections by: $ways"; exit 1; }
  accepted ":$number"
done

# A server that takes only those with its cookie: random, for any address and display. Written
# here, without xauth: big-endian 16-bit family, then the address, display number, name and
# cookie, each a big-endian 16-bit length and its bytes. Entries of four arguments: family,
# address ("ip:" and an IPv4 address for its bytes), number and cookie in hex.
xauthority() {
  local file=$1
  shift
  perl -e 'while (my ($family, $address, $number, $cookie) = splice @ARGV, 0, 4) {
      $address = pack "C4", split /\./, $1 if $address =~ /^ip:(.*)/;
      print pack "n (n/a*)4", $family, $address, $number, "MIT-MAGIC-COOKIE-1", pack("H*", $cookie);
    }' "$@" >"$file"
}
cookie() { od -An -tx1 -N16 /dev/urandom | tr -d ' \n'; }
right=$(cookie)
wrong=$(cookie)
xauthority "$work/server.auth" 65535 "" "" "$right"
serve -auth "$work/server.auth" -listen tcp
guarded=$number
host=$(uname -n)
xauthority "$work/wrong.auth" 65535 "" "" "$wrong"
cp "$work/server.auth" "$work/home/.Xauthority"
# The entry for the connection comes after the entries for another display, another host and
# the loopback address: a local one is this host's by name, a remote one its peer's by address.
xauthority "$work/local.auth" 256 "$host" $((guarded + 1)) "$wrong" 256 "other-$host" "$guarded" "$wrong" \
  0 ip:127.0.0.1 "$guarded" "$wrong" 256 "$host" "$guarded" "$right"
xauthority "$work/remote.auth" 256 "$host" "$guarded" "$wrong" 0 ip:127.0.0.2 "$guarded" "$right"
refused ":$guarded" \
  "The X display \":$guarded\" refused the game (Authorization required, but no authorization protocol specified)" \
  XAUTHORITY="$work/none" HOME="$work/home"
refused "127.0.0.1:$guarded" "refused the game (Invalid MIT-MAGIC-COOKIE-1 key)" XAUTHORITY="$work/wrong.auth"
for display in ":$guarded" "127.0.0.1:$guarded"; do
  accepted "$display" XAUTHORITY="$work/server.auth"
  accepted "$display" XAUTHORITY="$work/local.auth"
done
accepted "127.0.0.2:$guarded" XAUTHORITY="$work/remote.auth"
accepted ":$guarded" -u XAUTHORITY HOME="$work/home"

# A stopped server takes the connection and never answers.
kill -STOP "$live_server"
refused ":$live" "The X display \":$live\" does not answer (nothing answered within 5 seconds)"
kill -CONT "$live_server"
