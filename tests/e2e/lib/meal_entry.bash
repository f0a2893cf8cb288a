# Meal entry as the end-to-end walks through the menu use it; sourced after
# suite.bash.

# In meal entry at the date prompt: records one food by its letters.
record_meal() {  # date letters amount name
  keys "$1"
  wait_for " Date of entry "
  keys Insert
  wait_for "Enter first few letters of ITEM"
  keys "$2" Enter
  wait_for " Place Cursor Bar over ITEM"
  expect_at 6 2 "$4"
  keys Enter
  wait_for "Press ENTER to ACCEPT ITEM"
  keys Enter
  wait_for "did you eat?"
  keys "$3" Enter
  wait_for " Date of entry "
}
leave_meal_entry() {
  keys Escape
  wait_for "Would you like to enter another date?"
  keys N
  wait_for "Would you like to SORT Files ?"
  keys N
  wait_for "Main Menu"
}
