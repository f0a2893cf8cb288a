#!/usr/bin/env bash
# Every program as a Linux command: --help and --version print on standard
# output with status 0 and touch no file; an unknown option or an argument
# is one line on standard error with status 2; without a terminal each says
# in one sentence what it needs. mealwise's --help names the data folder in
# use and makes nothing.
. "$(dirname "$0")/lib/suite.bash" "$1"
cd "$data"
for p in mealwise mwstart mwmenu mwcore mwinfo mwmore; do
  out=$("$bin/$p" --help) || fail "$p --help ended with $?"
  grep -q "^Usage: $p " <<<"$out" || fail "$p --help: $out"
  grep -q -- "--version" <<<"$out" || fail "$p --help does not name --version"
  [ "$("$bin/$p" --version)" = "$p (Mealwise) $("$bin/mealwise" --version | sed 's/.* //')" ] ||
    fail "$p --version: $("$bin/$p" --version)"
  set +e
  err=$("$bin/$p" --bogus 2>&1 >/dev/null)
  status=$?
  "$bin/$p" </dev/null >"$tmp/out" 2>"$tmp/err"
  alone=$?
  set -e
  [ "$status" = 2 ] || fail "$p --bogus ended with $status"
  [ "$err" = "$p: unknown option '--bogus' (try $p --help)" ] || fail "$p --bogus said: $err"
  [ "$alone" = 1 ] || fail "$p without a terminal ended with $alone"
  [ "$(cat "$tmp/err")" = "$p: needs a terminal of at least 80x25" ] || fail "$p without a terminal: $(cat "$tmp/err")"
  [ -s "$tmp/out" ] && fail "$p without a terminal wrote to standard output"
  [ -z "$(ls -A "$data")" ] || fail "$p touched files: $(ls -A "$data")"
done

home=$tmp/home
mkdir -p "$home"
help=$(env -u MEALWISE_DATA -u XDG_DATA_HOME HOME="$home" "$bin/mealwise" --help)
grep -qF "Data folder in use: $home/.local/share/mealwise (the default)" <<<"$help" || fail "mealwise --help: $help"
help=$(MEALWISE_DATA=$tmp/elsewhere HOME="$home" "$bin/mealwise" --help)
grep -qF "Data folder in use: $tmp/elsewhere (from MEALWISE_DATA)" <<<"$help" || fail "mealwise --help: $help"
[ -z "$(ls -A "$home")" ] && [ ! -e "$tmp/elsewhere" ] || fail "mealwise --help made a folder"
set +e
err=$("$bin/mealwise" --data 2>&1)
status=$?
set -e
[ "$status" = 2 ] && [ "$(wc -l <<<"$err")" = 1 ] || fail "mealwise --data without a folder: $status $err"
echo "command line: help, version, refusals and the terminal sentence for every program"
