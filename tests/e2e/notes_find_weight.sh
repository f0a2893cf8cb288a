#!/usr/bin/env bash
# A note, a weight and a find in a real 80x25 terminal, as a user meets
# them: a note written on meal entry's meal-day screen, a weight entered from
# the menu, the food found by a part of its name and its date opened in the
# review's editor (the note there too), and the weight in Trends. The notes
# and weight files then hold what was typed, in words a person can read.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

name "WHOLE WHEAT BREAD" >"$data/diet.dsc"
food "WHOLE WHEAT BREAD" slice 1 120 1 0 230 22 2 3 4 0 0 4 8 10 6 >"$data/diet.hfl"
printf '"diet"\r\n' >"$data/master.dat"
run_in_tmux mwmenu
wait_for "Main Menu"
expect_at 25 2 "↑↓ move   Enter choose   1-9,A-F choose"

# 1. Two slices on 12/01/26, and the note of the date.
keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 120126 wh 2 "WHOLE WHEAT BREAD"
keys N
wait_for " Note:"
keys "ate out" Enter
expect_at 24 1 " Note: ate out"
leave_meal_entry
grep -q '^12/01/26  ate out' "$data/diet.nts" || fail "diet.nts holds $(cat "$data/diet.nts")"

# 2. A weight for 12/01/26: the unit asked first, then the date and 72.5.
keys F
wait_for "W E I G H T"
expect_at 4 2 "No weights yet: Ins to enter one."
keys Insert
wait_for "Is your weight in kg or in lb?"
keys K
wait_for "The weight of which date?"
keys 120126
wait_for "Weight on 12/01/26, in kg:"
keys 72.5 Enter
wait_for "1 weight, in kg, newest first"
expect_at 7 2 "12/01/26   Tuesday      72.5 kg"
keys Escape
wait_for "Main Menu"
grep -q '^unit kg' "$data/diet.wgt" || fail "diet.wgt has no unit: $(cat "$data/diet.wgt")"
grep -q '^12/01/26  72.5' "$data/diet.wgt" || fail "diet.wgt holds $(cat "$data/diet.wgt")"

# 3. Find by a part from the middle of the name, in small letters; Enter
# opens the date in the review's editor, Esc comes back to the list.
keys E
wait_for "Find a food in the diary"
keys "wheat" Enter
wait_for "F I N D   A   F O O D"
expect_at 4 2 '"wheat": 1 date, 1 line'
expect_at 7 2 "12/01/26  WHOLE WHEAT BREAD"
keys Enter
wait_for " INS to Edit "
expect_at 3 72 "12/01/26"
expect_at 7 2 "WHOLE WHEAT BRE"
expect_at 24 1 " Note: ate out"
keys Escape
wait_for "F I N D   A   F O O D"
expect_at 7 2 "12/01/26  WHOLE WHEAT BREAD"
keys Escape
wait_for "Find a food in the diary"
keys Escape
wait_for "Main Menu"

# 4. The weight in Trends: Up from calories reaches it.
keys C
wait_for "T R E N D S"
keys Up
wait_for "Weight (kg), by date   no goal"
expect_at 21 2 "Dates 12/01/26 to 12/01/26: 1 date, 1 with a weight"
expect_at 22 2 "Mean 72.5   least 72.5 on 12/01/26   most 72.5 on 12/01/26"
expect_at 20 1 "     60└─"
keys Escape
wait_for "Main Menu"
keys Escape
wait_for "SHELL-BACK 0"
echo "PASS"
