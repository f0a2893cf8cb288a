#!/usr/bin/env bash
# A data folder an ordinary user cannot write (a folder of the system), or
# cannot make, is named with the reason in one line on a terminal before
# any screen is drawn, and mealwise ends with status 1. As root the test
# runs mealwise as nobody, for whom /usr/share is read-only.
. "$(dirname "$0")/lib/suite.bash" "$1"
as_user=()
if [ "$(id -u)" = 0 ]; then
  need setpriv:util-linux
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  # nobody must reach the program.
  chmod 755 "$tmp"
  cp "$bin/mealwise" "$tmp/mealwise"
  prog=$tmp/mealwise
else
  prog=$bin/mealwise
fi
"${as_user[@]}" test -w /usr/share && { echo "SKIP: /usr/share is writable here"; exit 0; }

n=0
for case in "/usr/share|the data folder /usr/share cannot be written: Permission denied" \
  "/usr/share/mealwise-test-$$|cannot make the data folder /usr/share/mealwise-test-$$: Permission denied"; do
  folder=${case%%|*} says=${case#*|}
  n=$((n + 1))
  t -f /dev/null new-session -d -s "mw$n" -x 200 -y 25 -c "$data" \
    "read go; $(printf '%q ' "${as_user[@]}" "$prog" --data "$folder"); echo SHELL-BACK \$?; sleep 60"
  t pipe-pane -t "mw$n" -o "cat >> '$stream.$n'"
  t send-keys -t "mw$n" Enter
  for i in $(seq 200); do t capture-pane -p -t "mw$n" | grep -q "SHELL-BACK" && break; sleep 0.05; done
  shown=$(t capture-pane -p -t "mw$n")
  grep -qx "mealwise: $says" <<<"$shown" || fail "for $folder the screen shows: $shown"
  grep -qx "SHELL-BACK 1" <<<"$shown" || fail "for $folder mealwise ended otherwise: $shown"
  # Not a byte of a screen: no escape sequence, no clearing.
  stream_settled "$stream.$n"
  if grep -q $'\e' "$stream.$n"; then fail "for $folder a screen was drawn: $(od -c "$stream.$n" | head)"; fi
  [ -e "/usr/share/mealwise-test-$$" ] && fail "a folder was made in /usr/share"
done
echo "unwritable folder: named with the reason before any screen, status 1"
