#!/usr/bin/env bash
# The meal review in a real 80x25 terminal, as a user meets it: mwcore with
# selector 23 on a diary of four dates shows the daily totals, the second
# table and back, the overall averages (a half rounded to the even number),
# opens a date in the meal-day editor, rescales one line and deletes another,
# deletes a whole date with its percentages, and hands over to the menu. The
# meal file then holds exactly the records expected.
. "$(dirname "$0")/lib/suite.bash" "$1"

expect_blank() {
  local i
  for i in $(seq 100); do
    [ -z "$(at "$1" 1 80 | tr -d ' ')" ] && return 0
    sleep 0.05
  done
  fail "row $1 is not blank"
}

# One meal line: date, name, unit, amount, calories, then vitamin C.
record() {
  printf '%-8s%-25s%-7s%-8s%-5s%-6s%-6s%-7s%-7s%-6s%-6s%-6s%-6s%-4s%-4s%-4s%-4s%-4s%-4s' \
    "$1" "$2" "$3" " 1" "$4" "$5" "" "" "" "" "" "" "" "" "$6" "" "" "" ""
}
zeros() {
  printf '%-8s%-25s%-7s%-8s%-5s%-6s%-6s%-7s%-7s%-6s%-6s%-6s%-6s%-4s%-4s%-4s%-4s%-4s%-4s' \
    "$1" "$2" "$3" " 1" "$4" "$5" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " 0" " $6" " 0" " 0" " 0" " 0"
}
{
  record 03/01/94 "Oatmeal" cup 1 " 1001" ""
  record 03/01/94 "Milk" cup 1 " 1000" ""
  record 03/02/94 "Toast" slice 2 " 1001" ""
  record 03/02/94 "Jam" tbsp 1 " 1000" ""
  record 03/03/94 "Rice" cup 1 " 2000" ""
  record 03/04/94 "Apple" each 1 " 2000" "10% "
} >"$data/diet.mfl"
# A food bank of one food.
printf '%-25s ' "Banana" >"$data/diet.dsc"
printf '%-25s%-10s%-7s%-8s%-12s%-6s%-159s' "Banana" "" "each" " 1" "" " 105" "" >"$data/diet.hfl"
printf '"diet"\r\n' >"$data/master.dat"
printf '1,23\r\n' >"$data/chk.s"

run_in_tmux mwcore

# 1. The first page: the dates stored last first, one line each.
wait_for " Intake Average for : diet "
expect_at 5 3 " Date "
expect_at 5 13 " Calories "
expect_at 7 2 "03/04/94"
expect_at 7 16 " 2,000"
expect_at 8 2 "03/03/94"
expect_at 9 2 "03/02/94"
expect_at 9 16 " 2,001"
expect_at 10 2 "03/01/94"
expect_at 23 1 "  Press  F8  for Overall Daily Averages."
expect_at 4 27 " Press F1 to view a Date "
t capture-pane -p -e -t mw | sed -n 2p | grep -q $'\e\\[[0-9;]*41m DEL to delete ' ||
  fail "the DEL hint is not on red"

# 2. The right arrow shows the second table of the same dates; left goes back.
t send-keys -t mw Right
wait_for " Carbohyd "
expect_at 7 2 "03/04/94"
expect_at 7 35 "   10%"
expect_at 10 2 "03/01/94"
t send-keys -t mw Left
wait_for " Calories "
expect_at 7 16 " 2,000"

# 3. F8: (2001 + 2001 + 2000 + 2000) / 4 = 2000.5, to the even 2000; vitamin C
#    10 / 4 = 2.5, to the even 2.
t send-keys -t mw F8
wait_for " Overall Daily Intake Averages "
expect_at 7 26 " From 03/01/94 to 03/04/94"
expect_at 10 15 "Calories....... 2000 "
expect_at 11 43 "Vitamin C...... 2 %"
t send-keys -t mw x
sleep 0.2
expect_at 6 24 " Overall Daily Intake Averages "
t send-keys -t mw Escape
expect_at 7 16 " 2,000"

# 4. F1 and a date open the meal-day editor for it.
t send-keys -t mw F1
wait_for "Enter Date to View : "
t send-keys -t mw 030294
wait_for " Meal Entry for : diet "
expect_at 3 72 "03/02/94"
expect_at 7 2 "Toast"
expect_at 7 18 "  2.00 slice"
expect_at 7 36 " 1,001"
expect_at 8 2 "Jam"

# 5. "3" changes the amount of line 1: 4 slices instead of 2.
t send-keys -t mw Insert
wait_for "Do you wish to : "
t send-keys -t mw 3
wait_for "Choose Number to Edit : "
expect_at 7 73 "  1"
expect_at 8 73 "  2"
t send-keys -t mw 1
wait_for "The previous serving of"
expect_at 11 27 "was :   2.00 slice"
expect_at 13 27 "Change this to how many slice  ? "
t send-keys -t mw 4 Enter
expect_at 7 18 "  4.00 slice"
expect_at 7 36 " 2,002"

# 6. "2" deletes line 2, the jam.
t send-keys -t mw Insert
wait_for "Do you wish to : "
t send-keys -t mw 2
wait_for "Choose Number to Edit : "
t send-keys -t mw 2
expect_at 7 2 "Toast"
expect_blank 8

# 7. "1" adds a banana through the meal-day screen; leaving the editor then
#    advises sorting, and "S" sorts.
t send-keys -t mw Insert
wait_for "Do you wish to : "
t send-keys -t mw 1
wait_for "Toast"
t send-keys -t mw Insert
wait_for "Enter first few letters of ITEM"
t send-keys -t mw Ba Enter
wait_for "Press <ENTER> to Activate."
t send-keys -t mw Enter
wait_for "Press ENTER to ACCEPT ITEM"
t send-keys -t mw Enter
wait_for "did you eat?"
t send-keys -t mw 1 Enter
wait_for "Banana"
t send-keys -t mw Escape
expect_at 2 2 " INS to Edit "
expect_at 8 2 "Banana"
t send-keys -t mw Escape
wait_for "After adding an Item....."
expect_at 14 19 "It is recommended to sort the files."
expect_at 16 19 "Do this from the Main Menu or press <S> now."
t send-keys -t mw S
wait_for " Intake Average for : diet "
in_stream "Files are now being sorted." || fail "no sorting message"

# 8. Back in the review, the date shows its new total; DEL removes 03/03/94.
expect_at 9 2 "03/02/94"
expect_at 9 16 " 2,107"
t send-keys -t mw DC
wait_for "Enter date to delete : ***"
t send-keys -t mw 03/03/94
expect_at 8 2 "03/02/94"
expect_at 7 2 "03/04/94"
in_stream "Checking for all instances of *03/03/94*" || fail "no checking message"
# Six records: 17%, 33%, 50%, 67%, 83%, 100%. The terminal is sent only the cells that change,
# so after "  20% complete " only the new digits travel.
stream_settled
shown=$(grep -ao $'\e\\[16;2[0-9]H[0-9]*%\\? \\?[a-z]*' "$stream" | tr -d '\033' | tr '\n' ' ')
[ "$shown" = "[16;23H17% complete [16;23H33 [16;23H50 [16;23H67 [16;23H83 [16;22H100 " ] ||
  fail "the percentages were shown as: $shown"

# 9. ESC hands over to the menu.
t send-keys -t mw Escape
wait_for "Main Menu"

expected=$tmp/expected
{
  record 03/01/94 "Oatmeal" cup 1 " 1001" ""
  record 03/01/94 "Milk" cup 1 " 1000" ""
  zeros 03/02/94 "Toast" slice 4 " 2002" "0"
  zeros 03/02/94 "Banana" each 1 " 105" "0"
  record 03/04/94 "Apple" each 1 " 2000" "10% "
} >"$expected"
# The records, one a line: the same ones, and after the sort in date order
# (the order of lines sharing a date is the sort's own).
lines() { fold -b -w 127 "$1"; echo; }
[ "$(wc -c <"$data/diet.mfl")" = $((5 * 127)) ] || fail "the meal file holds $(wc -c <"$data/diet.mfl") bytes"
[ "$(lines "$expected" | sort)" = "$(lines "$data/diet.mfl" | sort)" ] ||
  fail "the meal file holds other records: $(lines "$data/diet.mfl")"
lines "$data/diet.mfl" | cut -c1-8 | sed '/^$/d' | sort -c || fail "the meal file is not in date order"
[ -e "$data/mealtemp.tmp" ] && fail "mealtemp.tmp was left behind"
t send-keys -t mw Escape
wait_for "SHELL-BACK 0"
echo "PASS"
