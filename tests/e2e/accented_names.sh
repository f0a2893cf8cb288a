#!/usr/bin/env bash
# Accented names in a real UTF-8 terminal: a food typed in the food form as
# the terminal sends its letters, foods imported from a UTF-8 spreadsheet
# file with a decimal comma and a character the screen lacks, and the diary
# exported: the files hold code page 437 bytes, the screens the letters
# themselves, the export the UTF-8 it was given.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"

printf '"diet"\r\n' >"$data/master.dat"
printf '%s\r\n' \
  "name,serving_unit,serving_size,calories,satfat_g,cholesterol_mg,sodium_mg,carbohydrates_g,fiber_g,sugars_g,protein_g,vitamin_a_pct,vitamin_c_pct,calcium_pct,iron_pct,thiamin_pct,niacin_pct" \
  'Jalapeño,each,"0,5",4,0,0,1,1,0,0,0,2,10,0,0,0,0' \
  'Tick ✓,g,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0' >"$data/foods.csv"
run_in_tmux mwmenu
wait_for "Main Menu"

keys 6
wait_for "The food bank is empty"
keys Insert
wait_for "A D D   A   F O O D"
keys "Crème brûlée" Enter cup Enter 1 Enter 330 F10
wait_for "1 food"
expect_at 6 2 "Crème brûlée"
keys Escape
wait_for "Main Menu"
# The name list holds the code page 437 bytes, padded to its 26.
same_bytes "$data/diet.dsc" 'Cr\212me br\226l\202e              '

keys 8
wait_for "Import foods from a CSV file of this folder"
keys Enter
wait_for "Foods added:"
expect_at 10 19 "Foods added:                   1"
expect_at 12 19 "Refused:                       1"
expect_at 13 19 "First refused: line 3:"
wait_for 'name "Tick ?" holds U+2713, which is not a'
keys Enter
wait_for "Main Menu"
keys 6
wait_for "2 foods"
expect_at 7 2 "Jalapeño"
keys Escape
wait_for "Main Menu"

keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 030195 cr 1 "Crème brûlée"
leave_meal_entry
keys 9
wait_for "The diary has been exported:"
keys Enter
wait_for "Main Menu"
grep -q '^1995-03-01,Crème brûlée,' "$data/diet-diary.csv" ||
  fail "the export does not hold the name as UTF-8: $(cat "$data/diet-diary.csv")"
keys Escape
wait_for "SHELL-BACK 0"
echo "accented names: typed, imported, shown and exported as themselves"
