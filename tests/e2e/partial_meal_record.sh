#!/usr/bin/env bash
# A meal file that ends in part of a record, in a real terminal: meal entry
# names the file and the count of stray bytes before it writes anything; N
# leaves the file byte for byte as it was and refuses meal entry with the
# same words (error 62); Y keeps the stray bytes in diet.mfl.partial, cuts
# the file to its whole records, and meal entry goes on.
. "$(dirname "$0")/lib/suite.bash" "$1"

name "MILK" >"$data/diet.dsc"
food "MILK" cup 1 150 5 20 120 12 0 12 8 10 ".1% " 30 0 0 0 >"$data/diet.hfl"
{
  meal "01/15/94" "MILK" cup 1 2 300 10 40 240 0 24 16 24 20 60 0 0 0 0
  printf '%60s' "stray"
} >"$data/diet.mfl"
printf '"diet"\r\n' >"$data/master.dat"
cp "$data/diet.mfl" "$tmp/damaged"
[ "$(stat -c %s "$data/diet.mfl")" = 187 ] || fail "the fixture is not one record and 60 bytes"

run_in_tmux mwmenu
wait_for "Main Menu"

# N: nothing written, the refusal in the same words, then the error and the menu.
keys 1
wait_for "The meal file diet.mfl is damaged:"
wait_for "it ends in 60 stray bytes, part of a record."
wait_for "Set them aside in diet.mfl.partial"
wait_for "and cut the file to its 1 whole record?"
keys n
wait_for "Nothing is written to it until they are set"
keys x
wait_for "The Error number is :  62"
wait_gone "The Error number is"
wait_gone "Loading Main Module"
wait_for "Main Menu"
cmp -s "$data/diet.mfl" "$tmp/damaged" || fail "N changed the meal file"
[ -e "$data/diet.mfl.partial" ] && fail "N set bytes aside"

# Y: the bytes kept beside the file, the file cut to its whole record.
keys 1
wait_for "it ends in 60 stray bytes, part of a record."
keys y
wait_for "The 60 stray bytes are kept in"
wait_for "diet.mfl.partial;"
keys x
wait_for "Enter date as MM/DD/YY"
[ "$(stat -c %s "$data/diet.mfl")" = 127 ] || fail "the meal file is not its one whole record"
cmp -s "$data/diet.mfl" <(head -c 127 "$tmp/damaged") || fail "the whole record changed"
cmp -s "$data/diet.mfl.partial" <(tail -c 60 "$tmp/damaged") || fail "diet.mfl.partial is not the stray bytes"
echo "PASS"
