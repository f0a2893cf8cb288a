#!/usr/bin/env bash
# The menu in a terminal whose locale is plain C (ASCII) and with NO_COLOR:
# nothing but ASCII bytes goes out, the frame comes through the terminal's
# line-drawing set and every row keeps its place; no colour escape is sent,
# the bar is in reverse video. Then the same with colour in C: colours, ASCII.
. "$(dirname "$0")/lib/suite.bash" "$1"

start() {
  t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$data" \
    "read go; env $1 '$bin/mwmenu'; echo SHELL-BACK \$?; sleep 60"
  t pipe-pane -t mw -o "cat >> '$stream'"
  t send-keys -t mw Enter
}

start "LC_ALL=C LANG=C NO_COLOR=1"
wait_for "Main Menu"
wait_for "9   Export diary to CSV"
stream_settled
LC_ALL=C grep -q $'[\x80-\xff]' "$stream" && fail "a byte the C locale cannot show was sent"
in_stream $'\e(0' || fail "the frame was not drawn with the line-drawing set"
# tmux keeps the letters with the line-drawing set marked (SO in a capture
# with attributes): the double frame comes as single lines, in its place.
# The box's top row follows the number of choices; its columns never move.
top=$(screen | grep -n "Main Menu" | head -1 | cut -d: -f1)
bottom=$(screen | awk -v top="$top" 'NR > top && substr($0, 22, 1) == "m" { print NR; exit }')
[ -n "$bottom" ] && [ "$(at "$top" 22 1)" = "l" ] && [ "$(at "$top" 59 1)" = "k" ] &&
  [ "$(at "$bottom" 59 1)" = "j" ] || fail "the frame moved"
[ "$(at "$top" 35 11)" = " Main Menu " ] || fail "the frame's title moved: \"$(at "$top" 35 11)\""
t capture-pane -p -e -t mw | sed -n "${top}p" | grep -qF $'\x0elqqq' || fail "the corner is not in the line-drawing set"
t capture-pane -p -e -t mw | sed -n "$((top + 2))p" | grep -qF $'\x0ex' || fail "the side is not in the line-drawing set"
grep -qE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7])m' "$stream" && fail "a colour was sent under NO_COLOR"
in_stream $'\e[0;7m' || fail "nothing was shown in reverse video"
t capture-pane -p -e -t mw | grep -F "Meal entry" | grep -qF $'\e[7m' || fail "the bar is not in reverse video"
keys Escape
wait_for "SHELL-BACK 0"
t kill-server 2>/dev/null || true
# A server of its own for the next run: the old one may still be going away.
sock=$sock+

: >"$stream"
start "LC_ALL=C LANG=C NO_COLOR="
wait_for "Main Menu"
stream_settled
LC_ALL=C grep -q $'[\x80-\xff]' "$stream" && fail "a byte the C locale cannot show was sent"
in_stream $'\e[0;37;44m' || fail "an empty NO_COLOR took the colours away"
keys Escape
wait_for "SHELL-BACK 0"
echo "C locale and NO_COLOR: ASCII only, line drawing, reverse video"
