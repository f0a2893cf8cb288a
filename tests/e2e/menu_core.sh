#!/usr/bin/env bash
# mwcore and mwmenu in a real 80x25 terminal: mwcore with a selector that
# runs no activity shows "Loading Main Module.........." and hands over to
# the menu; the menu starts mwcore, which with master.dat missing shows the
# FILE not found error screen and hands back to the menu; the shell never
# shows in between, and Esc on the menu gives the terminal back.
. "$(dirname "$0")/lib/suite.bash" "$1"

printf '"diet"\r\n' >"$data/master.dat"
printf '1,26\r\n' >"$data/chk.s"

# The shell waits for a line, so the output is recorded from the first byte.
run_in_tmux mwcore

# 1. mwcore with selector 26: the loading message, then the menu.
wait_for "Main Menu"
wait_for "Data set: diet"
in_stream "Loading Main Module.........." || fail "no loading message was shown"
screen | grep -q "SHELL-BACK" && fail "the shell came back"
stream_settled
grep -qF $'\e[?1049l' "$stream" && fail "the alternate screen was left between the programs"

# 2. The menu starts mwcore for meal entry; with master.dat gone mwcore shows
#    the error screen and the menu comes back.
rm "$data/master.dat"
t send-keys -t mw 1
wait_for "An ERROR has occurred....."
wait_for "    ..... FILE not found!"
[ "$(cat "$data/chk.s")" = $'1,22\r' ] || fail "chk.s holds $(od -c "$data/chk.s")"
t capture-pane -p -e -t mw | grep -F "FILE not found" | grep -q $'\e\\[[0-9;]*44m' ||
  fail "the error screen is not white on blue"
# A key ends the error screen's pause; it was meant for that screen, so the
# menu that comes back must not take it as its own Esc.
t send-keys -t mw Escape
wait_gone "An ERROR has occurred"
wait_for "5   Change data set"
sleep 0.3
screen | grep -q "SHELL-BACK" && fail "the shell came back"
stream_settled
grep -qF $'\e[?1049l' "$stream" && fail "the alternate screen was left between the programs"

# 3. Esc leaves the suite and gives the terminal back.
t send-keys -t mw Escape
wait_for "SHELL-BACK 0"
in_stream $'\e[?1049l' || fail "the terminal was not restored"
echo "PASS"
