#!/usr/bin/env bash
# A recipe save killed at every write, flush, mode change, rename and unlink it
# makes (strace injects SIGKILL at the n-th call of each): the next reader
# always finds the food bank and the recipe file whole and in agreement,
# either both as before the save or both as after it.
set -euo pipefail
bin=$(cd "$1" && pwd)
driver=$bin/recipe_save_driver
command -v strace >/dev/null || { echo "FAIL: strace is missing: apt-get install strace (./test.sh installs it)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/pristine"
(cd "$tmp/pristine" && "$driver" setup)
old=$(cd "$tmp/pristine" && "$driver" state)
cp -r "$tmp/pristine" "$tmp/done"
(cd "$tmp/done" && "$driver" save)
new=$(cd "$tmp/done" && "$driver" state)
[ "$old" != "$new" ] || { echo "the save changed nothing"; exit 1; }

kills=0 olds=0 news=0
for call in pwrite64 sync_file_range fsync fchmod rename unlink; do
  for n in $(seq 1 40); do
    rm -rf "$tmp/run" && cp -r "$tmp/pristine" "$tmp/run"
    status=0
    # The group's stderr also takes the shell's word that the save was killed.
    { (cd "$tmp/run" && exec strace -f -qq -o /dev/null -e inject="$call:signal=SIGKILL:when=$n" "$driver" save); } \
      2>/dev/null || status=$?
    [ "$status" = 0 ] && break  # fewer than n such calls: the save ran to its end
    [ "$status" = 137 ] || { echo "$call #$n: the save ended with status $status, not by the kill"; exit 1; }
    kills=$((kills + 1))
    got=$(cd "$tmp/run" && "$driver" state) || { echo "$call #$n: the files disagree: $got"; exit 1; }
    if [ "$got" = "$old" ]; then
      olds=$((olds + 1))
    elif [ "$got" = "$new" ]; then
      news=$((news + 1))
    else
      echo "$call #$n: neither before nor after the save: $got"
      exit 1
    fi
    # A second reader finds the same.
    [ "$(cd "$tmp/run" && "$driver" state)" = "$got" ] || { echo "$call #$n: a second reader differs"; exit 1; }
  done
done
echo "$kills kills: $olds left both files as before, $news brought both to after"
[ "$kills" -ge 20 ] && [ "$olds" -gt 0 ] && [ "$news" -gt 0 ] || { echo "too few kill points reached"; exit 1; }
