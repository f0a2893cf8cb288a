#!/usr/bin/env bash
# Program start on the real terminal: the started program finds the screen as
# the previous one left it (a window drawn over the picture shows it around
# the window), nothing clears or leaves the alternate screen in between, and
# whichever program ends last restores the terminal as it was before the
# first: at a normal end, an error end, and every terminating or fatal signal.
. "$(dirname "$0")/lib/demo.bash" "$1"

start_demo
wait_for "termdemo 0"
first=$(screen)
stream_settled
mark=$(stat -c %s "$tmp/stream")
t send-keys -t demo n
wait_for "instance 1"
t send-keys -t demo n
wait_for "instance 2"
now=$(screen)
# Around the window (rows 12 to 16) the first picture stays; row 20 shows the last key.
diff <(sed -e '12,16d;20d' <<<"$first") <(sed -e '12,16d;20d' <<<"$now") >/dev/null ||
  fail "the picture around the window changed"
grep -qF "╔══════" <<<"$now" || fail "no window"
stream_settled
tail -c +"$((mark + 1))" "$tmp/stream" >"$tmp/later"
grep -qF $'\e[2J' "$tmp/later" && fail "a later program cleared the screen"
grep -qF $'\e[?1049' "$tmp/later" && fail "a later program switched screens"
screen | grep -q "SHELL-BEFORE" && fail "the shell showed through"
# Only the window's cells were sent by the two later programs.
[ "$(wc -c <"$tmp/later")" -lt 2000 ] || fail "later programs repainted: $(wc -c <"$tmp/later") bytes"
# A start of a missing program raises 53 in the caller, which goes on.
t send-keys -t demo x
wait_for "error 53"
t send-keys -t demo q
check_restored
[ "$(cat "$tmp/status")" = 0 ] || fail "status $(cat "$tmp/status")"

# An error end of a later program.
start_demo
wait_for "termdemo 0"
t send-keys -t demo n
wait_for "instance 1"
t send-keys -t demo e
check_restored
[ "$(cat "$tmp/status")" = 3 ] || fail "status $(cat "$tmp/status") after an error end"

# Signals to a later program: the terminal comes back, the program dies of the signal.
for sig in INT TERM HUP QUIT SEGV ABRT; do
  start_demo
  wait_for "termdemo 0"
  t send-keys -t demo n
  wait_for "instance 1"
  if [ "$sig" = INT ]; then
    t send-keys -t demo C-c
  else
    kill -s "$sig" "$(demo_pid)"
  fi
  check_restored
  want=$((128 + $(kill -l "$sig")))
  [ "$(cat "$tmp/status")" = "$want" ] || fail "$sig: status $(cat "$tmp/status"), expected $want"
done

# A key typed while one program ends reaches the next one.
start_demo
wait_for "termdemo 0"
t send-keys -t demo n z
wait_for "instance 1"
wait_for "key: 122"
t send-keys -t demo q
check_restored
echo "PASS"
