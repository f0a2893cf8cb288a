#!/usr/bin/env bash
# Goals and trends in a real 80x25 terminal, as a user meets them: a goal set
# in the form from the menu, a meal entered, the date against the goals with
# the goal passed, and the date in the trend chart. The goals file then holds
# the goal typed, in words a person can read.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

name "BREAD" >"$data/diet.dsc"
food "BREAD" slice 1 120 1 0 230 22 2 3 4 0 0 4 8 10 6 >"$data/diet.hfl"
printf '"diet"\r\n' >"$data/master.dat"
run_in_tmux mwmenu
wait_for "Main Menu"
expect_at 25 2 "↑↓ move   Enter choose   1-9,A-F choose"

# 1. The goals form: calories 500, saved with F10.
keys A
wait_for "D A I L Y   G O A L S"
expect_at 7 4 "Calories"
expect_at 7 24 "target"
expect_at 7 38 "2000"
keys 500 F10
wait_for "Main Menu"
grep -q '^calories       target       500 kcal' "$data/diet.gol" || fail "diet.gol holds $(cat "$data/diet.gol")"

# 2. Five slices of bread on 12/01/26: 600 calories.
keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 120126 br 5 BREAD
leave_meal_entry

# 3. The date against the goals: Enter takes the latest date.
keys B
wait_for "Enter date as MM/DD/YY"
expect_at 16 25 "Enter for 12/01/26, or ESC to exit."
keys Enter
wait_for "D A Y   A N D   G O A L S"
expect_at 4 2 "Tuesday 12/01/26: 1 meal line"
expect_at 7 2 "Calories"
expect_at 7 29 "   500"
expect_at 7 37 "   600"
expect_at 7 45 "   100 over"
expect_at 7 57 "████████████████████████"
t capture-pane -p -e -t mw | sed -n 7p | grep -q $'\e\\[[0-9;]*91m' || fail "the calories passed are not red"
expect_at 10 37 " 1,150"
keys Escape
wait_for "Main Menu"

# 4. The trend: one date, its column full height, the figures below.
keys C
wait_for "T R E N D S"
expect_at 4 2 "Calories, by date   goal: target 500"
expect_at 21 2 "Dates 12/01/26 to 12/01/26: 1 date, 1 with meals"
expect_at 22 2 "Mean 600   least 600 on 12/01/26   most 600 on 12/01/26"
# The mean of 600 marks the top half row; the goal of 500 crosses at half
# row 23 of 28, the lower half of row 8.
expect_at 6 1 "    600┤▀"
expect_at 8 9 "▀▄▄▄"
expect_at 19 9 "█"
expect_at 20 1 "      0└─"
keys Down Down Down
expect_at 4 2 "Sodium (mg), by date   goal: at most 2,300"
keys Escape
wait_for "Main Menu"
keys Escape
wait_for "SHELL-BACK 0"
echo "PASS"
