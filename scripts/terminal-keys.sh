#!/usr/bin/env bash
# What real terminal emulators send for the keys the screens use: each of
# xterm, st and rxvt-unicode is started under Xvfb, the keys are pressed
# with xdotool, and the bytes of each are printed, with the terminal's
# keypad-transmit mode (smkx, as Mealwise turns it on) off and on, beside
# what the terminal's terminfo entry names. For a person to read; nothing
# is asserted. Needs xvfb, xdotool, xterm, stterm, rxvt-unicode and python3.
# Usage: scripts/terminal-keys.sh
set -euo pipefail
work=$(mktemp -d)
display=:$((80 + RANDOM % 9))
Xvfb "$display" -screen 0 1000x700x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1

# Raw mode, keypad mode on when asked, then one line of hex per read.
cat >"$work/record.py" <<'PY'
import os, select, subprocess, sys, termios, tty
out, keypad = sys.argv[1], sys.argv[2] == "on"
fd = sys.stdin.fileno()
tty.setraw(fd)
if keypad:
    os.write(1, subprocess.run(["tput", "smkx"], capture_output=True).stdout)
open(out + ".ready", "w").close()
with open(out, "w") as log:
    while True:
        r, _, _ = select.select([fd], [], [], 30)
        if not r:
            break
        data = os.read(fd, 64)
        if data == b"q":
            break
        log.write(data.hex() + "\n")
        log.flush()
PY

keys=(Insert Delete Home End Prior Next Up Down Left Right F1 F2 F3 F4 F5 F6 F7 F8 F9 F10)
names=(Ins Del Home End PgUp PgDn Up Down Left Right F1 F2 F3 F4 F5 F6 F7 F8 F9 F10)
caps=(kich1 kdch1 khome kend kpp knp kcuu1 kcud1 kcub1 kcuf1 kf1 kf2 kf3 kf4 kf5 kf6 kf7 kf8 kf9 kf10)

record() {  # terminal command..., with $log and $mode set
  rm -f "$log" "$log.ready"
  "$@" -e python3 "$work/record.py" "$log" "$mode" 2>/dev/null &
  local pid=$! i
  for i in $(seq 100); do [ -e "$log.ready" ] && break; sleep 0.1; done
  sleep 0.5
  # No window manager: the keys go to the window under the pointer.
  xdotool mousemove 200 150
  for k in "${keys[@]}"; do
    xdotool key "$k"
    sleep 0.25
  done
  xdotool type q
  wait "$pid" 2>/dev/null || true
}

readable() { sed 's/../\\x&/g' <<<"$1" | xargs -0 printf '%b' | od -An -c | sed 's/033/\\E/g; s/  */ /g; s/^ //; s/ //g; s/\\n$//'; }

for term in xterm st rxvt-unicode; do
  case $term in
    xterm) cmd=(xterm -geometry 80x25+0+0) type=xterm ;;
    st) cmd=(stterm -g 80x25+0+0) type=st-256color ;;
    rxvt-unicode) cmd=(urxvt -geometry 80x25+0+0) type=rxvt-unicode-256color ;;
  esac
  for mode in off on; do
    log=$work/$term-$mode
    record "${cmd[@]}"
  done
  echo "== $term (TERM=$type)"
  printf '%-6s %-14s %-14s %s\n' key "keypad off" "keypad on" "terminfo"
  for i in "${!keys[@]}"; do
    off=$(sed -n "$((i + 1))p" "$work/$term-off" 2>/dev/null || true)
    on=$(sed -n "$((i + 1))p" "$work/$term-on" 2>/dev/null || true)
    entry=$(infocmp -1 "$type" 2>/dev/null | sed -n "s/^\t${caps[i]}=\(.*\),$/\1/p")
    printf '%-6s %-14s %-14s %s\n' "${names[i]}" "$(readable "$off")" "$(readable "$on")" "$entry"
  done
done
