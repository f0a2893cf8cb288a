#!/usr/bin/env bash
# mwinfo and mwmore driven from the real menu in tmux: the pages over the
# menu's screen, the Y/N question, the align page, the print job a stand-in
# lp receives, and a refused job ending in the printer line and the menu.
# Usage: pages.sh <bin-dir> <source-dir>
set -euo pipefail
bin=$(cd "$1" && pwd)
for p in mwmenu mwinfo mwmore; do
  [[ -x $bin/$p ]] || { echo "missing $bin/$p"; exit 1; }
done

export LC_ALL=C.UTF-8 LANG=C.UTF-8
sock=mwpages$$
work=$(mktemp -d)
tm() { tmux -L "$sock" "$@"; }
cleanup() { tm kill-server 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

# The stand-in spooler saves each job; with the file "refuse" present it fails.
mkdir -p "$work/spool" "$work/data"
cat > "$work/spool/lp" <<LP
#!/bin/sh
n=\$(ls "$work/spool" | grep -c '^job' || true)
cat > "$work/spool/job\$((n + 1))"
if [ -e "$work/spool/refuse" ]; then echo "lp: printer refused the job" >&2; exit 1; fi
exit 0
LP
chmod +x "$work/spool/lp"

fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  tm capture-pane -p -t pages 2>/dev/null || true
  exit 1
}
screen() { tm capture-pane -p -t pages; }
row() { screen | sed -n "${1}p"; }
# Waits up to 5 s until row $1 contains the text $2.
wait_row() {
  local i
  for i in $(seq 1 100); do
    [[ $(row "$1") == *"$2"* ]] && return 0
    sleep 0.05
  done
  fail "row $1 never showed [$2]"
}
# Waits up to 5 s until the screen shows the text $1 somewhere.
wait_screen() {
  local i
  for i in $(seq 1 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "the screen never showed [$1]"
}
# Checks that row $1 still shows $2 a moment after a key that must be ignored.
stays() {
  sleep 0.3
  [[ $(row "$1") == *"$2"* ]] || fail "row $1 no longer shows [$2] (key not ignored)"
}
key() { tm send-keys -t pages "$@"; }

tm new-session -d -s pages -x 80 -y 25 \
  "cd '$work/data' && PATH='$work/spool':\$PATH exec '$bin/mwmenu'"
tm set-option -t pages status off >/dev/null
tm resize-window -t pages -x 80 -y 25 2>/dev/null || true
wait_row 2 "M E A L W I S E"
menu_title=$(row 2)
[[ $(row 25) == *"Esc leave Mealwise"* ]] || fail "no hint row under the menu"

# Every content page: window over the menu, " press a key " in its bottom border.
check_content_page() {
  local text=$1
  wait_screen "$text"
  [[ $(row 22) == *"╚══ press a key ═"*"╝"* ]] || fail "no press a key in the bottom border"
  [[ $(row 5) == *"╔═══"*"╗"* ]] || fail "no top border on row 5"
  [[ $(row 2) == "$menu_title" ]] || fail "the menu's title row changed under the window"
  # Row 25 is the menu's: it took its hint away before it handed over.
  [[ -z $(row 25 | tr -d ' ') ]] || fail "row 25 under the pages: $(row 25)"
}

# Runs the pages of one program up to the question, then answers y, an
# ignored key and the space bar at the align page.
run_and_print() {
  local choice=$1 question=$2
  shift 2
  key "$choice"
  # Any key turns a page, an extended key as one key.
  local turn=(Escape x F1 Enter) i=0 text
  for text in "$@"; do
    check_content_page "$text"
    key "${turn[i]}"
    i=$((i + 1))
  done
  wait_row 9 "$question"
  [[ $(row 22) != *"press a key"* ]] || fail "the question page shows press a key"
  [[ $(row 22) == *"╚═════════════════"* ]] || fail "the question page lacks the double line"
  key x; stays 9 "$question"
  key Enter; stays 9 "$question"
  key Space; stays 9 "$question"
  key y
  wait_row 9 "Align paper to top of page...."
  key x; stays 9 "Align paper to top of page...."
  key n; stays 9 "Align paper to top of page...."
  key Space
}

# Checks job file $1: $2 empty lines, then $3 lines after eleven blanks, then one form feed.
check_job() {
  local file=$1 empty=$2 lines=$3
  [[ -f $file ]] || fail "the spooler received no job $file"
  awk -v empty="$empty" -v lines="$lines" '
    { sub(/\r$/, "") }
    { rec[NR] = $0 }
    END {
      total = empty + lines
      if (NR != total + 1) { printf "expected %d lines and the form feed, got %d records\n", total, NR; exit 1 }
      for (i = 1; i <= empty; i++) if (rec[i] != "") { printf "line %d not empty\n", i; exit 1 }
      for (i = empty + 1; i <= total; i++)
        if (substr(rec[i], 1, 11) != "           ") { printf "line %d not after eleven blanks: [%s]\n", i, rec[i]; exit 1 }
      if (rec[total + 1] != "\f") { printf "the job does not end in one form feed\n"; exit 1 }
    }' "$file" || fail "job $file: wrong contents"
  [[ $(tail -c 1 "$file" | od -An -tu1 | tr -d ' ') == 12 ]] || fail "job $file does not end with the form feed"
  [[ $(tr -cd '\f' < "$file" | wc -c) == 1 ]] || fail "job $file holds more than one form feed"
}

# mwinfo: four pages, printed.
run_and_print 3 "Would you like this message printed ?" \
  "TO YOUR GOOD HEALTH" "Mealwise gives you a set of utilities" "Why keep track of what you eat?" "Anytown, ST 00000"
wait_row 2 "M E A L W I S E"
wait_row 4 "Main Menu"
check_job "$work/spool/job1" 0 58
grep -qF "TO YOUR GOOD HEALTH" "$work/spool/job1" || fail "mwinfo's title not printed"

# mwmore: three pages, printed after two empty lines.
run_and_print 4 "Would you like this list printed ?" \
  "MORE PROGRAMS FROM MEALWISE SOFTWARE" "Mealwise Exercise Log" "To order, send your name"
wait_row 4 "Main Menu"
check_job "$work/spool/job2" 2 48

# "n" at the question: no print job, the menu comes back.
key 4
for text in "MORE PROGRAMS FROM MEALWISE SOFTWARE" "Mealwise Exercise Log" "To order, send your name"; do
  wait_screen "$text"
  key x
done
wait_row 9 "Would you like this list printed ?"
key n
wait_row 4 "Main Menu"
[[ ! -e $work/spool/job3 ]] || fail "n printed"

# A spooler refusing the job: the printer line, then the menu.
touch "$work/spool/refuse"
run_and_print 3 "Would you like this message printed ?" \
  "TO YOUR GOOD HEALTH" "Mealwise gives you a set of utilities" "Why keep track of what you eat?" "Anytown, ST 00000"
wait_row 14 "  .....CHECK your Printer!"
[[ $(row 12) == *"An ERROR has occurred....."* ]] || fail "no error line on row 12"
wait_row 4 "Main Menu"
[[ -f $work/spool/job3 ]] || fail "the refusing spooler was never asked"

echo "pages e2e: all passed"
