#!/usr/bin/env bash
# The terminal's own description in a real terminal: with TERM naming st,
# the suite turns st's keypad-transmit mode on at the start and off at the
# end, once for the whole suite across a hand-over, and takes Ins and Del as
# st sends them outside that mode (ESC [4h, ESC [P): a food added and
# removed. A terminal that cannot place the cursor (TERM=dumb), and a
# terminal that is not the controlling one (as under su -c), are told in one
# line, with status 1 and nothing drawn.
. "$(dirname "$0")/lib/suite.bash" "$1"
infocmp st-256color >/dev/null 2>&1 || fail "no terminfo entry for st-256color: install ncurses-term"
smkx=$'\e[?1h\e=' rmkx=$'\e[?1l\e>'

printf '"diet"\r\n' >"$data/master.dat"
t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$data" \
  "read go; TERM=st-256color '$bin/mwmenu'; echo SHELL-BACK \$?; sleep 60"
t pipe-pane -t mw -o "cat >> '$stream'"
keys Enter
wait_for "Main Menu"
in_stream "$smkx" || fail "no keypad-transmit mode at the start"

# Ins as st sends it: the form to add a food; Del: the question to remove it.
keys 6
wait_for "F O O D    B A N K"
t send-keys -t mw -H 1b 5b 34 68
wait_for "A D D   A   F O O D"
keys "Tea" Enter cup Enter 1 Enter 2 F10
wait_for "1 food"
expect_at 6 2 "Tea"
t send-keys -t mw -H 1b 5b 50
wait_for "Remove this food from the food bank?"
keys y
wait_for "0 foods"
keys Escape
wait_for "Main Menu"

# A hand-over and back: the mode stays on, and keys still come through.
keys 3
wait_for "TO YOUR GOOD HEALTH"
[ -z "$(at 25 1 80 | tr -d ' ')" ] || fail "the menu's hint row stayed under mwinfo: $(at 25 1 80)"
for page in 1 2 3 4; do
  t send-keys -t mw -H 1b 5b 50  # any key turns a page
  sleep 0.2
done
wait_for "Would you like this message printed ?"
keys n
wait_for "Esc leave Mealwise"
keys 6
wait_for "F O O D    B A N K"
t send-keys -t mw -H 1b 5b 34 68
wait_for "A D D   A   F O O D"
keys Escape
wait_for "0 foods"
keys Escape
wait_for "Main Menu"
keys Escape
wait_for "SHELL-BACK 0"
in_stream "SHELL-BACK 0" || fail "the recording stopped short"
[ "$(grep -aoF "$smkx" "$stream" | wc -l)" = 1 ] || fail "keypad mode set $(grep -aoF "$smkx" "$stream" | wc -l) times"
[ "$(grep -aoF "$rmkx" "$stream" | wc -l)" = 1 ] || fail "keypad mode left $(grep -aoF "$rmkx" "$stream" | wc -l) times"
after=$(grep -aoF -e "$smkx" -e "$rmkx" -e $'\e[?1049l' "$stream" | tr -d '\n' | od -An -c | tr -d ' \n')
[ "$after" = "$(printf '%s%s%s' "$smkx" "$rmkx" $'\e[?1049l' | od -An -c | tr -d ' \n')" ] ||
  fail "keypad mode on, off, then the screen left: $after"
t kill-server

# Terminals the screens cannot use: one line each, status 1, nothing drawn.
check_refused() {
  local want=$1
  shift
  rm -f "$stream"
  t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$data" "read go; $*; echo SHELL-BACK \$?; sleep 60"
  t pipe-pane -t mw -o "cat >> '$stream'"
  keys Enter
  wait_for "SHELL-BACK 1"
  in_stream "SHELL-BACK 1" || fail "the recording stopped short"
  [ "$(screen | grep -cv '^$')" = 2 ] || fail "more than one line"
  screen | grep -qxF "$want" || fail "not said: $want"
  grep -qaF $'\e[' "$stream" && fail "something was drawn: $(od -c "$stream" | head -3)"
  t kill-server
}
check_refused "mealwise: the terminal TERM=dumb cannot place the cursor as the screens need" \
  "TERM=dumb '$bin/mealwise' --data '$tmp/folder'"
[ -e "$tmp/folder" ] && fail "the data folder was made for a terminal that cannot be used"
check_refused "mwstart: no controlling terminal (as under su -c): use su --pty or log in" \
  "setsid -w '$bin/mwstart'"
echo "PASS"
