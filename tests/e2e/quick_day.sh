#!/usr/bin/env bash
# A day logged in a handful of keys, in a real 80x25 terminal: T for today's
# date, a recent food taken with two Enters, the same again, a quick add and
# a second recent food from further down the list; the meal file then holds
# exactly those records after the two older ones, and the review's editor
# shows the four lines of today.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

today=$(date +%m/%d/%y)

{
  name "BREAD"
  name "MILK"
} >"$data/diet.dsc"
{
  food "BREAD" slice 1 120 1 0 230 22 2 3 4 0 0 4 8 10 6
  food "MILK" cup 1 150 5 20 120 12 0 12 8 10 ".1% " 30 0 0 0
} >"$data/diet.hfl"
old=$tmp/old
{
  meal 12/30/25 MILK cup "1" .5 " 75" " 2" " 10" " 60" " 0" " 6" " 4" " 6" " 5" " 0" " 15" " 0" " 0" " 0"
  meal 01/02/26 BREAD slice "1" 2 " 240" " 2" " 0" " 460" " 4" " 6" " 8" " 44" " 0" " 0" " 8" " 16" " 20" " 12"
} >"$old"
cp "$old" "$data/diet.mfl"
printf '"diet"\r\n' >"$data/master.dat"

run_in_tmux mwmenu

# 1. Meal entry: T takes today's date.
wait_for "Main Menu"
keys 1
wait_for "Enter date as MM/DD/YY"
expect_at 17 30 "T for today, $today"
keys T
wait_for " Date of entry "
expect_at 3 72 "$today"
expect_at 25 1 " A the same again   C quick add   N the note"

# 2. Ins, F2: the recent foods, newest first; Enter goes to the amount, which
#    offers the amount last eaten; Enter logs it.
keys Insert
wait_for "Enter first few letters of ITEM"
expect_at 4 40 "F2 recent foods"
keys F2
wait_for "R E C E N T   F O O D S"
expect_at 6 2 "BREAD"
expect_at 6 30 "01/02/26  2"
expect_at 7 2 "MILK"
expect_at 7 30 "12/30/25  .5"
keys Enter
wait_for "did you eat?"
expect_at 14 35 "2"
keys Enter
wait_for " Date of entry "
expect_at 7 2 "BREAD"
expect_at 7 16 "  240"

# 3. A: the same again.
keys A
expect_at 8 2 "BREAD"
expect_at 23 16 "  480"

# 4. C: a quick add of 150 calories.
keys C
wait_for "QUICK ADD: one line"
keys S O U P Enter 1 5 0 F10
wait_gone "QUICK ADD: one line"
expect_at 9 2 "SOUP"
expect_at 9 16 "  150"

# 5. The second recent food: today's BREAD first, then MILK with its half cup.
keys Insert
wait_for "Enter first few letters of ITEM"
keys F2
wait_for "R E C E N T   F O O D S"
expect_at 6 30 "$today  2"
expect_at 7 2 "MILK"
keys Down Enter
wait_for "How many cup"
expect_at 14 35 ".5"
keys Enter
wait_for " Date of entry "
expect_at 10 2 "MILK"
expect_at 23 16 "  705"
leave_meal_entry

expected=$tmp/expected
{
  cat "$old"
  meal "$today" BREAD slice "1" 2 " 240" " 2" " 0" " 460" " 4" " 6" " 8" " 44" " 0" " 0" " 8" " 16" " 20" " 12"
  meal "$today" BREAD slice "1" 2 " 240" " 2" " 0" " 460" " 4" " 6" " 8" " 44" " 0" " 0" " 8" " 16" " 20" " 12"
  meal "$today" SOUP serving " 1" 1 " 150" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0"
  meal "$today" MILK cup "1" .5 " 75" " 2" " 10" " 60" " 0" " 6" " 4" " 6" " 5" " 0" " 15" " 0" " 0" " 0"
} >"$expected"
cmp "$expected" "$data/diet.mfl" || fail "the meal file is not as expected: $(od -c "$data/diet.mfl" | tail -20)"

# 6. The review: F1 and today's date open the editor on the four lines.
keys 2
wait_for " Intake Average for : diet "
keys F1
wait_for "Enter Date to View : "
keys "$(date +%m%d%y)"
wait_for " Meal Entry for : diet "
expect_at 3 72 "$today"
expect_at 7 2 "BREAD"
expect_at 8 2 "BREAD"
expect_at 9 2 "SOUP"
expect_at 10 2 "MILK"
[ -z "$(at 11 2 10 | tr -d ' ')" ] || fail "a fifth line on the editor"
echo "PASS"
