#!/usr/bin/env bash
# The chosen line, and only it, in a real terminal: a date holds CHEESE,
# CHEDDAR SHARP twice and CHEESE, CHEDDAR MILD, whose names share their first
# 15 characters. In the meal-day editor "3" rescales line 3 (the second
# SHARP, 2 ounces to 3) and "2" deletes line 1 (the first SHARP); the meal
# file then holds MILD untouched, the rescaled line with its values cut to
# their fields, and the other date's line.
. "$(dirname "$0")/lib/suite.bash" "$1"

sharp1() { meal 05/05/94 "CHEESE, CHEDDAR SHARP" ounce " 1" 1 " 114" " 6" " 30" " 176" " 0" " 1" " 7" " 1" " 6" " 0" " 20" " 1" " 1" " 2"; }
mild() { meal 05/05/94 "CHEESE, CHEDDAR MILD" ounce " 1" 1 " 110" " 5" " 28" " 170" " 0" " 0" " 7" " 1" " 6" " 0" " 20" " 1" " 1" " 2"; }
sharp2() { meal 05/05/94 "CHEESE, CHEDDAR SHARP" ounce " 1" 2 " 228" " 12" " 60" " 352" " 0" " 1" " 14" " 2" " 12" " 0" " 40" " 2" " 2" " 4.5"; }
other() { meal 05/06/94 "Toast" slice " 1" 1 " 70" " 0" " 0" " 130" " 1" " 1" " 2" " 13" " 0" " 0" " 2" " 4" " 6" " 6"; }
{ sharp1; mild; other; sharp2; } >"$data/diet.mfl"
printf '"diet"\r\n' >"$data/master.dat"
printf '1,23\r\n' >"$data/chk.s"

run_in_tmux mwcore
wait_for " Intake Average for : diet "
keys F1
wait_for "Enter Date to View : "
keys 050594
wait_for " INS to Edit "
expect_at 7 2 "CHEESE, CHEDDAR   1.00 ounce"
expect_at 8 2 "CHEESE, CHEDDAR   1.00 ounce"
expect_at 9 2 "CHEESE, CHEDDAR   2.00 ounce"

# "3" on line 3: the second SHARP goes from 2 ounces to 3.
keys Insert
wait_for "Do you wish to : "
keys 3
wait_for "Choose Number to Edit : "
keys 3
wait_for "The previous serving of"
expect_at 11 27 "was :   2.00 ounce"
keys 3 Enter
expect_at 9 18 "  3.00 ounce"
expect_at 9 36 "   342"
expect_at 7 36 "   114"

# "2" on line 1: the first SHARP goes, MILD and the second SHARP stay.
keys Insert
wait_for "Do you wish to : "
keys 2
wait_for "Choose Number to Edit : "
keys 1
expect_at 7 36 "   110"
expect_at 8 36 "   342"
[ -z "$(at 9 1 80 | tr -d ' ')" ] || fail "row 9 still holds a line"

keys Escape
wait_for " Intake Average for : diet "
keys Escape
wait_for "Main Menu"

rescaled() { meal 05/05/94 "CHEESE, CHEDDAR SHARP" ounce " 1" 3 " 342" " 18" " 90" " 528" " 0" " 1.5" " 21" " 3" " 18" " 0" " 60" " 3" " 3" " 6.7"; }
cmp -s "$data/diet.mfl" <(mild; other; rescaled) ||
  fail "the meal file holds: $(fold -b -w 127 "$data/diet.mfl")"
[ -e "$data/mealtemp.tmp" ] && fail "mealtemp.tmp was left behind"
keys Escape
wait_for "SHELL-BACK 0"
echo "PASS"
