#!/usr/bin/env bash
# A diary of three years (1999, 2000 and 2025) in a real 80x25 terminal: the
# meal file stands in the order of its text (month, day, then year), as an
# earlier sort left it, so the review opens on 12/20/99. Meal entry on a
# date, N, then Y to the sort; the review chosen in the menu then opens on
# the newest date, 12/20/25, and lists every date newest first. The meal
# file holds the same records, byte for byte, oldest date first.
. "$(dirname "$0")/lib/suite.bash" "$1"

line() {
  meal "$1" "$2" each 1 1 "$3" "" "" "" "" "" "" "" "" "" "" "" "" ""
}
# The dates, newest first.
newest=(12/20/25 06/15/25 01/10/25 12/20/00 06/15/00 01/10/00 12/20/99 06/15/99 01/10/99)
{
  line 01/10/00 APPLE " 100"
  line 01/10/25 APPLE " 100"
  line 01/10/99 APPLE " 100"
  line 06/15/00 BREAD " 200"
  line 06/15/00 APPLE " 100"
  line 06/15/25 BREAD " 200"
  line 06/15/99 BREAD " 200"
  line 12/20/00 MILK " 300"
  line 12/20/25 MILK " 300"
  line 12/20/99 MILK " 300"
} >"$data/diet.mfl"
cp "$data/diet.mfl" "$tmp/before.mfl"
{
  name "APPLE"
} >"$data/diet.dsc"
{
  food "APPLE" each 1 80 0 0 0 21 4 16 0 0 10 0 0 0 0
} >"$data/diet.hfl"
printf '"diet"\r\n' >"$data/master.dat"

run_in_tmux mwmenu

# 1. The review of the file as it stands: the year counted last.
wait_for "Main Menu"
t send-keys -t mw 2
wait_for " Intake Average for : diet "
expect_at 7 2 "12/20/99"
t send-keys -t mw Escape
wait_for "Main Menu"

# 2. Meal entry on the newest date, no other date, Y to the sort.
t send-keys -t mw 1
wait_for "Enter date as MM/DD/YY"
t send-keys -t mw 122025
wait_for " Date of entry "
expect_at 3 72 "12/20/25"
expect_at 7 2 "MILK"
t send-keys -t mw Escape
wait_for "Would you like to enter another date?"
t send-keys -t mw N
wait_for "Would you like to SORT Files ?"
t send-keys -t mw Y
wait_for "Main Menu"
in_stream "Meal Entry is being sorted." || fail "no sorting message"

# 3. The review: the newest dates first, one line each, 06/15/00 with both
#    its lines.
t send-keys -t mw 2
wait_for " Intake Average for : diet "
row=7
for date in "${newest[@]}"; do
  expect_at $row 2 "$date"
  row=$((row + 1))
done
expect_at 11 16 "   300"
expect_at 16 2 "        "
t send-keys -t mw F8
wait_for " Overall Daily Intake Averages "
expect_at 7 26 " From 01/10/99 to 12/20/25"
t send-keys -t mw Escape
t send-keys -t mw Escape
wait_for "Main Menu"

# 4. The meal file: the same records, oldest date first.
records() { fold -b -w 127 "$1"; echo; }
[ "$(records "$tmp/before.mfl" | sort)" = "$(records "$data/diet.mfl" | sort)" ] ||
  fail "the meal file holds other records: $(records "$data/diet.mfl")"
dates=$(records "$data/diet.mfl" | cut -c1-8 | sed '/^$/d' | uniq | tr '\n' ' ')
[ "$dates" = "01/10/99 06/15/99 12/20/99 01/10/00 06/15/00 12/20/00 01/10/25 06/15/25 12/20/25 " ] ||
  fail "the dates stand in the order $dates"
t send-keys -t mw Escape
wait_for "SHELL-BACK 0"
echo "PASS"
