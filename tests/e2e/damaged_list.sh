#!/usr/bin/env bash
# A damaged filedata.lst in a real terminal: mwstart names the file and what
# is wrong with it; N keeps it untouched (the error screen, then the menu);
# from the menu, mwstart asks again and Y rebuilds the list from the data
# sets in the folder, keeping the damaged copy as filedata.bad.
. "$(dirname "$0")/lib/suite.bash" "$1"

printf '3\r\n"diet"\r\n' >"$data/filedata.lst"
printf '"diet"\r\n' >"$data/master.dat"
for f in diet.dsc diet.hfl lean.dsc lean.hfl; do : >"$data/$f"; done
cp "$data/filedata.lst" "$tmp/damaged"

run_in_tmux mwstart
wait_for "The list of files filedata.lst is damaged:"
wait_for "it holds 1 names for a count of 3."
wait_for "Rebuild it from the files in this folder?"
keys n
wait_for "It has not been changed."
keys x
wait_for "An ERROR has occurred....."
wait_for "Main Menu"
cmp -s "$data/filedata.lst" "$tmp/damaged" || fail "the damaged list was changed"
[ -e "$data/filedata.bad" ] && fail "a copy was made without a rebuild"

keys 5
wait_for "The list of files filedata.lst is damaged:"
keys Y
wait_for "2 files found in this folder."
keys x
wait_for "File is now open for : diet"
wait_for " 2. lean"
same_bytes "$data/filedata.lst" '2\r\n"diet"\r\n"lean"\r\n'
cmp -s "$data/filedata.bad" "$tmp/damaged" || fail "filedata.bad is not the damaged list"
