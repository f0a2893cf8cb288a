#!/usr/bin/env bash
# The real terminal in tmux: code page 437 glyphs and colours as drawn, keys
# of several terminal families decoded to the screens' key codes, a program
# waiting for a key uses no CPU, and a terminal too small gets a request to
# grow and the screen once it has.
. "$(dirname "$0")/lib/demo.bash" "$1"

start_demo
wait_for "termdemo 0"

# Glyphs, codes below 32 included.
screen | grep -qF "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼" || fail "glyphs 1 to 31"
screen | grep -qF "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»" || fail "glyphs 128 to 175"
screen | grep -qF "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀" || fail "glyphs 176 to 223"
screen | grep -qF "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■" || fail "glyphs 224 to 254"
[ "$(screen | sed -n 24p | cut -c80-)" = "#" ] || fail "column 80 of row 24"

# Colours: the 16 foregrounds (8 to 15 bright), backgrounds and blink.
row8=$(t capture-pane -p -e -t demo | sed -n 8p)
i=0
for sgr in 30 34 32 36 31 35 33 '' 90 94 92 96 91 95 93 97; do
  letter=$(printf "\\x$(printf %x $((65 + i)))")
  if [ -n "$sgr" ]; then
    grep -qF $'\e['"$sgr"$'m\e[40m'"$letter" <<<"$row8" || fail "foreground $i: $row8"
  fi
  i=$((i + 1))
done
row9=$(t capture-pane -p -e -t demo | sed -n 9p)
for pair in 40a 42c 46d 41e 45f 43g 47h; do
  grep -qF $'\e['"${pair:0:2}m${pair:2}" <<<"$row9" || fail "background of ${pair:2}: $row9"
done
t capture-pane -p -e -t demo | sed -n 10p | grep -qF $'\e[5m' || fail "no blink"

# Idle at a key wait: no CPU over three seconds (ticks of 10 ms).
pid=$(demo_pid)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
c0=$(cpu)
sleep 3
c1=$(cpu)
[ $((c1 - c0)) -le 5 ] || fail "idle program used $((c1 - c0)) ticks in 3 s"

# Keys as tmux sends them.
t send-keys -t demo Up Down Left Right Home End IC DC PPage NPage
t send-keys -t demo F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 BSpace Enter Tab
t send-keys -t demo -l "é"
t send-keys -t demo Escape
sleep 0.2
# Other terminal families, as raw bytes: Linux console F1 and F5, rxvt Home
# and F2, xterm Ctrl-Up, keypad Enter and 5, Backspace as 8, an unknown
# sequence, a character without a code page 437 code, then z.
for hex in "1b 5b 5b 41" "1b 5b 5b 45" "1b 5b 37 7e" "1b 5b 31 32 7e" "1b 5b 31 3b 35 41" \
  "1b 4f 4d" "1b 4f 75" "08" "1b 5b 39 39 7e" "e2 82 ac" "7a"; do
  # shellcheck disable=SC2086
  t send-keys -t demo -H $hex
done
wait_file "$tmp/keys.log" "122 "
expected="0 72 |0 80 |0 75 |0 77 |0 71 |0 79 |0 82 |0 83 |0 73 |0 81 |\
0 59 |0 60 |0 61 |0 62 |0 63 |0 64 |0 65 |0 66 |0 67 |0 68 |8 |13 |9 |130 |27 |\
0 59 |0 63 |0 71 |0 60 |0 72 |13 |53 |8 |122 "
got=$(paste -sd'|' "$tmp/keys.log")
[ "$got" = "$expected" ] || fail "keys: got $got, expected $expected"
wait_for "key: 122"
t send-keys -t demo q
check_restored

# Too small: a plain request, then the screen once the window is large enough.
start_demo 60 20
wait_for "This terminal is 60 by 20."
wait_for "80 columns wide and 25 rows high."
t resize-window -t demo -x 80 -y 25
wait_for "termdemo 0"
screen | grep -q "Please make it" && fail "the request stayed"
screen | grep -qF "░▒▓│┤" || fail "not repainted after the resize"
# Larger than needed: the screen at the top left, keys still read.
t resize-window -t demo -x 100 -y 30
sleep 0.3
[ "$(screen | sed -n 1p | cut -c1-10)" = "termdemo 0" ] || fail "not at the top left"
t send-keys -t demo z
wait_for "key: 122"
t send-keys -t demo q
check_restored
echo "PASS"
