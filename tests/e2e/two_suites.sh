#!/usr/bin/env bash
# Two terminals on one data folder: while a suite is open there, any program
# started in a second window says that Mealwise is already open in this
# folder (with the process id), waits for a key, gives its terminal back and
# exits non-zero, and the folder's files stay byte for byte as they were.
# The hold lasts through the hand-over from mwstart to mwmenu; a lock left
# by a suite that was killed is taken over, and what that suite left goes.
. "$(dirname "$0")/lib/suite.bash" "$1"

# Sums of every file of the folder.
sums() { (cd "$data" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
# A second window running a program of the suite, then its exit status.
second() {
  t new-window -d -t mw -n "$2" -c "$data" "'$bin/$1'; echo SHELL-BACK \$?; sleep 60"
}
pane() { t capture-pane -p -t "mw:$1"; }
wait_in() {
  local i
  for i in $(seq 200); do
    pane "$1" | grep -qF -- "$2" && return 0
    sleep 0.05
  done
  echo "--- window $1:"
  pane "$1" || true
  fail "\"$2\" did not appear in window $1"
}

# 1. The first suite: mwstart at its chooser.
run_in_tmux mwstart
wait_for "File is now open for : sample"
holder=$(tr -d '\n' <"$data/mealwise.lck")
[ "$(cat "/proc/$holder/comm")" = mwstart ] || fail "the lock names $holder, which is not mwstart"
before=$(sums)

# 2. Each program started beside it is refused, names the holder, waits for
#    a key and leaves with a non-zero status; nothing in the folder changes.
n=0
for p in mwstart mwcore mwmenu mwinfo; do
  n=$((n + 1))
  second "$p" "w$n"
  wait_in "w$n" "Mealwise is already open in this folder"
  wait_in "w$n" "(process $holder)."
  pane "w$n" | grep -q "SHELL-BACK" && fail "$p left before a key"
  t send-keys -t "mw:w$n" x
  wait_in "w$n" "SHELL-BACK 2"
  pane "w$n" | grep -qF "Mealwise is already open" && fail "$p did not give its terminal back"
  [ "$(sums)" = "$before" ] || fail "the refused $p changed the folder"
done

# 3. The hold goes on through the hand-over to the menu: the same process.
keys Enter
wait_for "Main Menu"
[ "$(tr -d '\n' <"$data/mealwise.lck")" = "$holder" ] || fail "the lock changed hands"
[ "$(cat "/proc/$holder/comm")" = mwmenu ] || fail "the menu is not the holder"
second mwstart w5
wait_in w5 "(process $holder)."
t send-keys -t mw:w5 x
wait_in w5 "SHELL-BACK 2"

# 4. The first suite killed: its lock file stays, but the next suite takes it
#    over and works.
kill -9 "$holder"
for i in $(seq 100); do
  kill -0 "$holder" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$holder" 2>/dev/null && fail "the first suite did not end"
[ -e "$data/mealwise.lck" ] || fail "the lock file went"
# What a killed run leaves goes when the next one starts; the user's files stay.
: >"$data/mealtemp.tmp"
: >"$data/sample.hfl.new"
: >"$data/.sample.mfl.new-$holder-a1b2c3"
: >"$data/notes.txt"
second mwstart w6
wait_in w6 "File is now open for : sample"
for f in mealtemp.tmp sample.hfl.new ".sample.mfl.new-$holder-a1b2c3"; do
  [ -e "$data/$f" ] && fail "the dead run's $f was left"
done
[ -e "$data/notes.txt" ] || fail "a file of the user's was removed"
taken=$(tr -d '\n' <"$data/mealwise.lck")
[ "$taken" != "$holder" ] || fail "the stale lock was not taken over"
[ "$(cat "/proc/$taken/comm")" = mwstart ] || fail "the new lock names $taken"

# 5. A lock that cannot be had stops the suite before its screen: one line
#    names the lock file and why, the status is 1, and nothing is written
#    (a link's target least of all).
t send-keys -t mw:w6 Escape
t kill-window -t mw:w6 2>/dev/null || true
elsewhere=$(mktemp -d)
echo "keep me" >"$elsewhere/precious"
n=6
for how in directory link; do
  n=$((n + 1))
  rm -f "$data/mealwise.lck"
  if [ $how = directory ]; then mkdir "$data/mealwise.lck"; why="is a directory"; else
    ln -s "$elsewhere/precious" "$data/mealwise.lck"
    why="is a symbolic link"
  fi
  before=$(sums; stat -c %F "$data/mealwise.lck")
  second mwstart "w$n"
  wait_in "w$n" "SHELL-BACK 1"
  wait_in "w$n" "Mealwise cannot lock this folder: mealwise.lck $why"
  [ "$(sums; stat -c %F "$data/mealwise.lck")" = "$before" ] || fail "a refused start ($how) changed the folder"
  [ "$(cat "$elsewhere/precious")" = "keep me" ] || fail "the link's target was written"
  rmdir "$data/mealwise.lck" 2>/dev/null || rm -f "$data/mealwise.lck"
done
rm -rf "$elsewhere"
