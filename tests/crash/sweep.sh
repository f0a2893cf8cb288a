#!/usr/bin/env bash
# Kills each rewrite of the suite at every one of its system calls (strace's
# fault injection: SIGKILL on entry to the N-th call of a kind) and checks
# the folder each kill leaves, once the next start's clean-up has finished a
# change cut short (RecoverFileChanges): meal entry there stores the food picked;
# filedata.lst and master.dat read and agree; every listed food bank opens
# and both files of each food bank are of one version; every file of the
# user's is then as it was before or as it is after (the meal file so in
# whole records); the next start runs clean. Known faults whose fixes are in hand
# elsewhere (known_wrong.txt) are counted apart.
#   tests/crash/sweep.sh [--quick] DRIVER [OPERATION...]
# DRIVER is the built crash_driver. --quick kills only at the calls that
# change files (writes, syncs, renames, unlinks, truncations). Prints one
# line per operation: kill points, wrong states, kills that left scratch files;
# fails when any state is wrong.
set -euo pipefail

quick=0
if [ "${1:-}" = --quick ]; then quick=1; shift; fi
driver=$(realpath "${1:?usage: sweep.sh [--quick] DRIVER [OPERATION...]}")
shift
ops=("$@")
[ ${#ops[@]} -gt 0 ] || mapfile -t ops < <("$driver" list)
known=$(dirname "$(realpath "$0")")/known_wrong.txt
command -v strace >/dev/null || { echo "sweep: strace is missing: apt-get install strace" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/mwcrash.XXXXXX")
trap 'rm -rf "$work"' EXIT
writes='^(write|pwrite64|writev|pwritev|fsync|fdatasync|rename|renameat|renameat2|unlink|unlinkat|ftruncate|truncate|fchmod)$'

# One kill: a fresh copy of the folder before, the driver killed at call N of
# the kind, then the check. Prints "op call n result [details]".
kill_at() {
  local op=$1 call=$2 n=$3
  local dir=$work/$op/kill-$call-$n
  cp -a "$work/$op/before" "$dir"
  # strace ends itself with the signal that killed the driver: 137. The
  # shell's own "Killed" note goes to the null device with the rest.
  local rc
  rc=$({ cd "$dir" && ASAN_OPTIONS=$traced strace -f -qq -o /dev/null -e trace="$call" -e inject="$call":signal=SIGKILL:when="$n" \
    "$driver" run "$op"; } >/dev/null 2>&1; echo $?) 2>/dev/null
  if [ $rc -ne 137 ]; then
    echo "$op $call $n unreached rc=$rc"
  else
    local out check=0
    out=$(cd "$dir" && "$driver" check "$op" "$work/$op/before" "$work/$op/after") || check=$?
    case $check in
      0) echo "$op $call $n sound" ;;
      2) echo "$op $call $n leftover $(echo "$out" | tr '\n' ' ')" ;;
      *) echo "$op $call $n wrong $(echo "$out" | tr '\n' ' ')" ;;
    esac
  fi
  rm -rf "$dir" "$dir.ram"
}
export -f kill_at
# The leak check of a sanitizer build cannot run under a tracer; the runs
# that are not traced keep it.
traced="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export work driver traced

status=0
for op in "${ops[@]}"; do
  mkdir -p "$work/$op/before"
  (cd "$work/$op/before" && "$driver" setup "$op")
  cp -a "$work/$op/before" "$work/$op/after"
  (cd "$work/$op/after" && "$driver" run "$op")
  # The keys must still do the operation, or every kill would pass for nothing.
  if ! (cd "$work/$op/after" && "$driver" verify "$op"); then
    echo "crash $op: the undisturbed run did not do its work, so the kills show nothing" >&2
    status=1
    continue
  fi
  # The calls of one undisturbed run, counted by kind.
  cp -a "$work/$op/before" "$work/$op/count"
  (cd "$work/$op/count" && ASAN_OPTIONS=$traced strace -f -qq -c -U name,calls -o "$work/$op/calls" "$driver" run "$op") >/dev/null
  rm -rf "$work/$op/count"
  awk 'NR > 2 && $1 !~ /^-/ && $1 != "total" { print $1, $2 }' "$work/$op/calls" |
    while read -r call count; do
      # The tracer starts the driver by the first execve, which it cannot stop.
      [ "$call" != execve ] || count=$((count - 1))
      if [ $quick -eq 1 ] && ! [[ $call =~ $writes ]]; then continue; fi
      for ((n = 1; n <= count; n++)); do echo "$op $call $n"; done
    done >"$work/$op/points"
  xargs -P "${MW_CRASH_JOBS:-4}" -L 1 bash -c 'kill_at "$@"' _ <"$work/$op/points" >"$work/$op/results"
  points=$(wc -l <"$work/$op/points")
  # Faults known and left to their owners (known_wrong.txt) are counted
  # apart: a kill whose every fault is a known one.
  mapfile -t patterns < <(grep -v '^#' "$known" | awk -F'\t' -v op="$op" '$1 == op { print $2 }')
  : >"$work/$op/known"
  : >"$work/$op/wrong"
  for pattern in "${patterns[@]}"; do
    grep -qF -- "$pattern" "$work/$op/results" ||
      echo "crash $op: the known fault \"$pattern\" was not seen: drop it from known_wrong.txt"
  done
  { grep ' wrong' "$work/$op/results" || true; } | while IFS= read -r line; do
    rest=$line
    for pattern in "${patterns[@]}"; do rest=${rest//"$pattern"/}; done
    if [[ $rest == *"wrong: "* ]]; then echo "$line" >>"$work/$op/wrong"; else echo "$line" >>"$work/$op/known"; fi
  done
  knownCount=$(wc -l <"$work/$op/known")
  wrong=$(wc -l <"$work/$op/wrong")
  left=$(grep -c ' leftover' "$work/$op/results" || true)
  unreached=$(grep -c ' unreached' "$work/$op/results" || true)
  echo "crash $op: $points kill points, $wrong wrong states (and $knownCount known), $left left scratch files, $unreached not reached"
  { cat "$work/$op/wrong"; grep ' unreached' "$work/$op/results" || true; } |
    sort -k2,2 -k3,3n | head -20 || true
  if [ -n "${MW_CRASH_SHOW_LEFT:-}" ]; then grep ' leftover' "$work/$op/results" | sort -k2,2 -k3,3n || true; fi
  [ "$wrong" -eq 0 ] || status=1
done
exit $status
