#!/usr/bin/env bash
# A recipe and a repeated day in a real 80x25 terminal: a sandwich made in
# the food bank of two slices of bread, a cup of milk and an apple for two
# servings; one serving eaten in meal entry, its meal line checked byte for
# byte; then that date copied to another from the menu's letter choice and
# the copied line checked.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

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

run_in_tmux mwmenu
wait_for "Main Menu"
screen | grep -qF "1-9,A-F choose" || fail "the hint row does not name the letter choice"

# 1. The food bank, F3: the recipe's name, unit and servings, three
#    ingredients by their first letters and amounts, F10.
keys 6
wait_for "F O O D    B A N K"
keys F3
wait_for "A   N E W   R E C I P E"
keys SANDWICH Enter each Enter 2 Enter
for part in "br 2" "mi 1" "ap 1"; do
  set -- $part
  keys Insert
  wait_for "An ingredient: type the first letters"
  keys "$1" Enter
  wait_for "go into the recipe?"
  keys "$2" Enter
  wait_for "R E C I P E"
done
wait_for "APPLE"
expect_at 12 2 "BREAD                     2        slice      240"
expect_at 13 2 "MILK                      1        cup        150"
expect_at 14 2 "APPLE                     1        each        80"
expect_at 21 1 " One serving:  Calories 235   Sat. fat 3.5   Sodium 290   Protein 8"
keys F10
wait_for "A recipe: <ENTER> opens it."
expect_at 6 2 "SANDWICH"
keys Escape
wait_for "Main Menu"

# 2. One serving of it in meal entry.
keys 1
wait_for "Enter date as MM/DD/YY"
keys 021095
wait_for " Date of entry "
keys Insert
wait_for "Enter first few letters of ITEM"
keys sa Enter
wait_for " Place Cursor Bar over ITEM"
expect_at 6 2 "SANDWICH"
keys Enter
wait_for "Press ENTER to ACCEPT ITEM"
keys Enter
wait_for "How many each"
keys 1 Enter
wait_for " Date of entry "
expect_at 7 2 "SANDWICH"
expect_at 7 16 "  235"
leave_meal_entry

# The meal line: the values of one serving (3.5 and 38.5 rounded half to
# even), its serving size as the recipe's food holds it.
line=$(meal 02/10/95 SANDWICH each " 1" 1 " 235" " 4" " 10" " 290" " 4" " 17" " 8" " 38" " 5" " 5" " 19" " 8" " 10" " 6")
cmp <(printf '%s' "$line") "$data/diet.mfl" || fail "the meal line is not as expected: $(od -c "$data/diet.mfl" | head -12)"

# 3. The letter choice copies the date to another.
keys D
wait_for "Copy the meals of which date?"
keys 021095
wait_for "Copy them to which date?"
keys 030195
wait_for " Copy these 1 line to 03/01/95 ?  (Y/N)"
expect_at 7 2 "SANDWICH"
expect_at 3 72 "02/10/95"
keys Y
wait_for "1 line copied to 03/01/95."
keys Enter
wait_for "Would you like to SORT Files ?"
keys N
wait_for "Main Menu"
copied=$(meal 03/01/95 SANDWICH each " 1" 1 " 235" " 4" " 10" " 290" " 4" " 17" " 8" " 38" " 5" " 5" " 19" " 8" " 10" " 6")
cmp <(printf '%s%s' "$line" "$copied") "$data/diet.mfl" || fail "the copied line is not as expected"

# The recipe file holds the recipe and its three ingredients, nothing pending.
[ "$(grep -c '^ingredient,' "$data/diet.rcp")" = 3 ] || fail "diet.rcp: $(cat "$data/diet.rcp")"
grep -q '^recipe,SANDWICH,each,2,' "$data/diet.rcp" || fail "diet.rcp has no recipe row"
grep -q '^pending' "$data/diet.rcp" && fail "diet.rcp still has a pending row"
[ "$(stat -c %s "$data/diet.hfl")" = $((4 * 227)) ] || fail "diet.hfl holds $(stat -c %s "$data/diet.hfl") bytes"

keys Escape
wait_for "SHELL-BACK 0"
