#!/usr/bin/env bash
# Keeping the food bank from the menu in a real 80x25 terminal, as a new user
# does it: a food added from its label, found in meal entry and recorded;
# its calories changed and a new meal line taking the new value while the
# old line keeps its own; the food removed; a food added from the USDA table
# with a household measure; a CSV of three foods imported (one already
# there, one bad row); the diary exported. Every file then holds exactly the
# expected bytes, and the picker finds each food by its first letters.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

printf '"diet"\r\n' >"$data/master.dat"
run_in_tmux mwmenu
wait_for "Main Menu"

# 1. The food bank, empty; Ins and a food from its label.
keys 6
wait_for "F O O D    B A N K"
expect_at 2 20 "*****  diet's   F O O D    B A N K  *****"
expect_at 19 31 "The food bank is empty"
keys Insert
wait_for "A D D   A   F O O D"
keys "Granola bar" Enter bar Enter 1
# calories, sat. fat, cholesterol, sodium, fiber, sugars, protein, carbohydrates,
# vitamins A and C, calcium, iron, thiamin, niacin
for v in 190 1 0 95 2 12 4 29 0 0 2 6 8 4; do keys Enter "$v"; done
keys F10
wait_for "1 food"
expect_at 6 2 "Granola bar"
expect_at 20 31 "Calories  190"
keys Escape
wait_for "Main Menu"

# 2. Meal entry finds it by its letters: two bars on 03/01/95.
keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 030195 gr 2 "Granola bar"
expect_at 7 2 "Granola ba"  # the meal-day screen shows ten characters
expect_at 7 16 "  380"
leave_meal_entry

# 3. Its calories changed: 200. A new line takes them, the old keeps 380.
keys 6
wait_for "1 food"
keys g r Enter
wait_for "C H A N G E   A   F O O D"
keys Down Down Down 200 F10
wait_for "Calories  200"
keys Escape
wait_for "Main Menu"
keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 030195 GR 1 "Granola bar"
expect_at 7 16 "  380"
expect_at 8 16 "  200"
expect_at 23 16 "  580"
leave_meal_entry

# 4. Removed after the question.
keys 6
wait_for "1 food"
keys DC
wait_for "Remove this food from the food bank?"
keys Enter Escape
sleep 0.2
expect_at 11 19 "Remove this food from the food bank?"
keys y
wait_for "0 foods"
keys Escape
wait_for "Main Menu"

# 5. From the USDA table: salted butter, by the tablespoon.
keys 7
wait_for "Type words of the food's name"
keys "butter salted" Enter
wait_for "1 food holds these words."
expect_at 6 2 "Butter, salted"
keys Enter
wait_for "Choose the measure of one serving"
expect_at 9 2 "1 cup = 227 g"
expect_at 10 2 "1 tbsp = 14.2 g"
keys Down Enter
wait_for "How many tbsp make one serving?"
keys Enter
wait_for "A D D   A   F O O D"
expect_at 7 24 "Butter, salted"
expect_at 13 24 "102"
keys F10
wait_for "Added to the food bank:"
keys Enter
wait_for "Main Menu"

# 6. A CSV of three foods: the butter is there already, the pear is refused.
{
  printf 'name,serving_unit,serving_size,calories,satfat_g,cholesterol_mg,sodium_mg,carbohydrates_g,fiber_g,sugars_g,protein_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,niacin_pct\r\n'
  printf '"Butter, salted",tbsp,1,100,7.2,31,91,0.0,0.0,0.0,0.1,7,0,0,0,0,0\r\n'
  printf '"Oatmeal, cooked",cup,1,166,0.7,0,9,28.1,4.0,0.6,5.9,0,0,2,12,12,3\r\n'
  printf 'Pear,medium,one,101,0.0,0,2,27.1,5.5,17.4,0.6,1,12,2,2,2,1\r\n'
} >"$data/more.csv"
keys 8
wait_for "Import foods from a CSV file of this folder"
keys more.csv Enter
wait_for "Foods added:"
expect_at 10 19 "Foods added:                   1"
expect_at 11 19 "Skipped (already in the bank): 1"
expect_at 12 19 "Refused:                       1"
expect_at 13 19 "First refused: line 4:"
expect_at 14 19 "serving_size \"one\" is not a number"
keys Enter
wait_for "Main Menu"

# 7. The diary for a spreadsheet.
keys 9
wait_for "The diary has been exported:"
expect_at 11 19 "2 meal lines written to diet-diary.csv"
keys Enter
wait_for "Main Menu"

# 8. The picker finds each food by its first letters.
keys 1
wait_for "Enter date as MM/DD/YY"
keys 030295
wait_for " Date of entry "
for pair in "b:Butter, salted" "BU:Butter, salted" "o:Oatmeal, cooked" "oat:Oatmeal, cooked"; do
  keys Insert
  wait_for "Enter first few letters of ITEM"
  keys "${pair%%:*}" Enter
  wait_for " Place Cursor Bar over ITEM"
  expect_at 6 2 "${pair#*:}"
  keys Escape
  wait_for "Enter first few letters of ITEM"
  keys Escape
  wait_for " Date of entry "
done
leave_meal_entry

# The files, byte for byte.
expected=$tmp/expected
{
  food "Butter, salted" tbsp " 1" " 102" " 7.3" " 31" " 101" " 0.0" " 0.0" " 0.0" " 0.1" " 7" " 0" " 0" " 0" " 0" " 0"
  food "Oatmeal, cooked" cup " 1" " 166" " 0.7" " 0" " 9" " 28.1" " 4.0" " 0.6" " 5.9" " 0" " 0" " 2" " 12" " 12" " 3"
} >"$expected"
cmp "$expected" "$data/diet.hfl" || fail "diet.hfl is not as expected"
{
  name "Butter, salted"
  name "Oatmeal, cooked"
} >"$expected"
cmp "$expected" "$data/diet.dsc" || fail "diet.dsc is not as expected"
{
  meal 03/01/95 "Granola bar" bar " 1" 2 " 380" " 2" " 0" " 190" " 4" " 24" " 8" " 58" " 0" " 0" " 4" " 12" " 16" " 8"
  meal 03/01/95 "Granola bar" bar " 1" 1 " 200" " 1" " 0" " 95" " 2" " 12" " 4" " 29" " 0" " 0" " 2" " 6" " 8" " 4"
} >"$expected"
cmp "$expected" "$data/diet.mfl" || fail "diet.mfl is not as expected"
{
  printf 'date,item,amount,unit,calories,satfat_g,cholesterol_mg,sodium_mg,fiber_g,sugars_g,protein_g,carbohydrates_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,niacin_pct\r\n'
  printf '1995-03-01,Granola bar,2,bar,380,2,0,190,4,24,8,58,0,0,4,12,16,8\r\n'
  printf '1995-03-01,Granola bar,1,bar,200,1,0,95,2,12,4,29,0,0,2,6,8,4\r\n'
} >"$expected"
cmp "$expected" "$data/diet-diary.csv" || fail "diet-diary.csv is not as expected"
ls "$data" | grep -q '\.new$' && fail "a new file was left behind"

keys Escape
wait_for "SHELL-BACK 0"
echo "PASS"
