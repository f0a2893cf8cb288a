#!/usr/bin/env bash
# Meal entry in a real 80x25 terminal, as a new user meets it: a food bank of
# three items, meal entry chosen in the main menu, two lines on one date, "Y"
# to another date, one line there, "N", then "Y" to the sort. The meal file
# then holds exactly the expected records in date order, total.tmp the last
# date's totals, and each message stood at its place.
. "$(dirname "$0")/lib/suite.bash" "$1"

{
  name "APPLE"
  name "BREAD"
  name "MILK"
} >"$data/diet.dsc"
{
  food "APPLE" each 1 80 0 0 0 21 4 16 0 0 10 0 0 0 0
  food "BREAD" slice 1 120 1 0 230 22 2 3 4 0 0 4 8 10 6
  food "MILK" cup 1 150 5 20 120 12 0 12 8 10 ".1% " 30 0 0 0
} >"$data/diet.hfl"
printf '"diet"\r\n' >"$data/master.dat"

# The shell waits for a line, so the output is recorded from the first byte.
run_in_tmux mwmenu

# 1. Meal entry from the menu: the date prompt.
wait_for "Main Menu"
t send-keys -t mw 1
wait_for "Enter date as MM/DD/YY"
expect_at 12 31 "Enter date as MM/DD/YY"
expect_at 16 34 "or ESC to exit."
expect_at 14 37 "  /  /  "

# 2. A date without lines: the empty meal-day screen.
t send-keys -t mw 021095
wait_for " Meal Entry for : diet "
expect_at 2 2 " INS to add "
expect_at 2 67 " ESC to exit "
expect_at 3 1 " Date of entry "
expect_at 3 72 "02/10/95"
expect_at 5 13 " Calories "
in_stream "Checking past files............." || fail "no checking message"

# 3. Ins, the letters "br", the list, Enter twice, 2 slices.
t send-keys -t mw Insert
wait_for "Enter first few letters of ITEM"
expect_at 2 20 "*****  diet's   F O O D    L I S T  *****"
t send-keys -t mw b r Enter
wait_for " Place Cursor Bar over ITEM"
expect_at 6 2 "BREAD"
expect_at 7 2 "MILK"
t send-keys -t mw Enter
wait_for "Press ENTER to ACCEPT ITEM"
expect_at 12 34 "or ESC to return to the list."
t send-keys -t mw Enter
wait_for "The suggested serving size is :"
expect_at 10 66 " 1  slice"
expect_at 12 34 "How many slice  did you eat?"
expect_at 18 34 "Press  F5  for conversion help."
t send-keys -t mw 2 Enter
wait_for " Date of entry "
expect_at 7 2 "BREAD"
expect_at 7 16 "  240"
expect_at 7 45 "  460"
expect_at 23 16 "  240"

# 4. A second line on the same date: one apple.
t send-keys -t mw Insert
wait_for "Enter first few letters of ITEM"
t send-keys -t mw a Enter
wait_for " Place Cursor Bar over ITEM"
t send-keys -t mw Enter
wait_for "Press ENTER to ACCEPT ITEM"
t send-keys -t mw Enter
wait_for "How many each"
t send-keys -t mw 1 Enter
wait_for " Date of entry "
expect_at 8 2 "APPLE"
expect_at 8 16 "   80"
expect_at 23 16 "  320"
expect_at 23 54 "    8"

# 5. Esc: another date? Enter does nothing; Y asks for the date again.
t send-keys -t mw Escape
wait_for "Would you like to enter another date?"
expect_at 12 23 "Would you like to enter another date?"
expect_at 14 36 "(Y/N)"
t send-keys -t mw Enter
sleep 0.2
expect_at 12 23 "Would you like to enter another date?"
t send-keys -t mw Y
wait_for "Enter date as MM/DD/YY"

# 6. Half a cup of milk on another date: its vitamin C of ".1% " counts as 0.
t send-keys -t mw 011596
wait_for " Date of entry "
expect_at 3 72 "01/15/96"
t send-keys -t mw Insert
wait_for "Enter first few letters of ITEM"
t send-keys -t mw m Enter
wait_for " Place Cursor Bar over ITEM"
t send-keys -t mw Enter
wait_for "Press ENTER to ACCEPT ITEM"
t send-keys -t mw Enter
wait_for "How many cup"
t send-keys -t mw .5 Enter
wait_for " Date of entry "
expect_at 7 2 "MILK"
expect_at 7 16 "   75"
expect_at 23 16 "   75"

# 7. Esc, N, then Y to the sort; the menu comes back.
t send-keys -t mw Escape
wait_for "Would you like to enter another date?"
t send-keys -t mw N
wait_for "Would you like to SORT Files ?"
expect_at 12 23 "Would you like to SORT Files ?"
expect_at 14 36 "(Y/N)"
t send-keys -t mw Y
wait_for "Main Menu"
# The terminal is sent only the cells that change, so blanks and dots that
# stood there already may be skipped.
in_stream "Please hold on..........." || fail "no waiting message"
in_stream "Meal Entry is being sorted." || fail "no sorting message"
in_stream "Loading Main Module" || fail "no loading message"

# The meal file: whole records in calendar order, so 1995 before 1996; the
# two lines of 02/10/95 in the order the sort's steps leave them.
expected=$tmp/expected
{
  meal 02/10/95 BREAD slice 1 2 " 240" " 2" " 0" " 460" " 4" " 6" " 8" " 44" " 0" " 0" " 8" " 16" " 20" " 12"
  meal 02/10/95 APPLE each 1 1 " 80" " 0" " 0" " 0" " 4" " 16" " 0" " 21" " 0" " 10" " 0" " 0" " 0" " 0"
  meal 01/15/96 MILK cup 1 .5 " 75" " 2" " 10" " 60" " 0" " 6" " 4" " 6" " 5" " 0" " 15" " 0" " 0" " 0"
} >"$expected"
[ "$(stat -c %s "$data/diet.mfl")" = 381 ] || fail "the meal file holds $(stat -c %s "$data/diet.mfl") bytes"
cmp "$expected" "$data/diet.mfl" || fail "the meal file is not as expected"
[ "$(cat "$data/total.tmp")" = $'75,2,10,60,0,6,4\r' ] || fail "total.tmp holds $(od -c "$data/total.tmp")"
[ "$(cat "$data/date.tmp")" = $'"01/15/96"\r' ] || fail "date.tmp holds $(od -c "$data/date.tmp")"
[ -e "$data/DIET.TMP" ] && fail "the sort's copy was left behind"

t send-keys -t mw Escape
wait_for "SHELL-BACK 0"
echo "PASS"
