#!/usr/bin/env bash
# mwstart in a real 80x25 terminal, as a new user meets it in an empty
# folder: the title, its pause, the chooser with the sample data set; Ins, a
# new name and a transfer from the sample copy its food bank byte for byte,
# and the menu starts. From the menu mwstart comes back; Del removes the
# sample's files and its line, and the rest is renumbered.
. "$(dirname "$0")/lib/suite.bash" "$1"

run_in_tmux mwstart

# 1. The title, then after its pause the chooser with the sample data set.
wait_for "Mealwise!  v2.0"
wait_for "Choose A File"
screen | grep -qF "File is now open for" && fail "the chooser came before the title's pause"
wait_for "File is now open for : sample"
wait_for " 1. sample"
screen | grep -qF "Choose A File" && fail "the chooser left the title's lower box"
same_bytes "$data/filedata.lst" '1\r\n"sample"\r\n'
same_bytes "$data/master.dat" '"sample"\r\n'
[ "$(stat -c %s "$data/sample.hfl")" = $((359 * 227)) ] || fail "sample.hfl has the wrong size"
[ "$(stat -c %s "$data/sample.dsc")" = $((359 * 26)) ] || fail "sample.dsc has the wrong size"
head -c 25 "$data/sample.dsc" | grep -q "^Almonds  " || fail "sample.dsc does not start with Almonds"

# 2. Ins, a new name, Y to transfer, source 1: the food bank is copied.
t send-keys -t mw IC
wait_for "Enter New File Name :"
t send-keys -t mw -l "diet"
wait_for "diet"
t send-keys -t mw Enter
wait_for "You have opened a new file : diet"
wait_for "Transfer   (Y/N)"
t send-keys -t mw Y
wait_for " Transfer Information from which file ?"
wait_for " 1 sample  - 359"
screen | grep -qF " 2 diet" && fail "the new data set was offered as a source"
t send-keys -t mw 1
wait_for "Main Menu"
wait_for "Data set: diet"
cmp -s "$data/diet.hfl" "$data/sample.hfl" || fail "diet.hfl differs from sample.hfl"
cmp -s "$data/diet.dsc" "$data/sample.dsc" || fail "diet.dsc differs from sample.dsc"
[ -e "$data/diet.mfl" ] && fail "the transfer made a meal file"
same_bytes "$data/filedata.lst" '2\r\n"sample"\r\n"diet"\r\n'
same_bytes "$data/master.dat" '"diet"\r\n'

# 3. Back in mwstart from the menu: Del on entry 1 removes the sample.
: >"$data/sample.mfl"
cp "$data/sample.hfl" "$tmp/sample.hfl"
t send-keys -t mw 5
wait_for "File is now open for : diet"
t send-keys -t mw DC
wait_for " Delete which file ?"
t send-keys -t mw 1
wait_for "You wish to DELETE : sample"
t send-keys -t mw Y
wait_for "Mealwise!  v2.0"
wait_for " 1. diet"
screen | grep -qF "sample" && fail "the sample is still listed"
for f in sample.dsc sample.hfl sample.mfl; do
  [ -e "$data/$f" ] && fail "$f was not deleted"
done
[ -e "$data/filelist.tmp" ] && fail "filelist.tmp was left behind"
same_bytes "$data/filedata.lst" '1\r\n"diet"\r\n'
same_bytes "$data/master.dat" '"diet"\r\n'
cmp -s "$data/diet.hfl" "$tmp/sample.hfl" || fail "deleting the sample changed diet.hfl"

# 4. Enter keeps diet and starts the menu; Esc there leaves the suite.
t send-keys -t mw Enter
wait_for "Main Menu"
t send-keys -t mw Escape
wait_for "SHELL-BACK 0"
echo "PASS"
