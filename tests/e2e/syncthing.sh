#!/usr/bin/env bash
# One diary on two machines, kept in step by Syncthing: two instances of
# Debian's syncthing, each with a home made here, on 127.0.0.1 only (no
# discovery, relays or NAT; the REST API on loopback with a generated key)
# share one data folder between A and B.
#  1. A line a suite on A adds appears on B while a suite is open there, and
#     B's next line lands after it: both kept.
#  2. With the folder paused on both sides, both add lines to the same date
#     and B deletes one; after resuming Syncthing makes a conflict copy, the
#     next start offers exactly the missing lines, Y merges them: every line
#     added on either side once, nothing deleted by the merge.
#  3. The food bank changed on both sides ends with every food of both.
. "$(dirname "$0")/lib/suite.bash" "$1"
. "$(dirname "$0")/lib/meal_entry.bash"
need syncthing:syncthing curl:curl
export HOME=$tmp/home STNODEFAULTFOLDER=1 STNOUPGRADE=1
mkdir -p "$HOME"

win=b
screen() { t capture-pane -p -t "mw:$win"; }
keys() { t send-keys -t "mw:$win" "$@"; }

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
pids=()
stop_syncthing() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; }
trap 'stop_syncthing; cleanup' EXIT
[ -n "${KEEP:-}" ] && trap 'stop_syncthing; t kill-server 2>/dev/null; echo kept $tmp' EXIT

declare -A gui id key listen
for side in A B; do
  home=$tmp/st$side
  key[$side]=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
  gui[$side]=$(free_port)
  listen[$side]=$(free_port)
  syncthing generate --home="$home" --no-default-folder --skip-port-probing >/dev/null 2>&1
  id[$side]=$(syncthing serve --home="$home" --device-id 2>/dev/null)
  # Loopback only from the first moment: no listener on every address, no
  # discovery, relays, NAT, reports or upgrades, before it is ever started.
  python3 - "$home/config.xml" "127.0.0.1:${gui[$side]}" "${key[$side]}" "tcp://127.0.0.1:${listen[$side]}" <<'PY'
import sys, xml.etree.ElementTree as ET
path, gui, key, listen = sys.argv[1:]
tree = ET.parse(path); root = tree.getroot()
root.find('gui/address').text = gui
root.find('gui/apikey').text = key
options = root.find('options')
for name, value in (('listenAddress', listen), ('globalAnnounceEnabled', 'false'),
                    ('localAnnounceEnabled', 'false'), ('relaysEnabled', 'false'),
                    ('natEnabled', 'false'), ('urAccepted', '-1'), ('crashReportingEnabled', 'false'),
                    ('autoUpgradeIntervalH', '0'), ('reconnectionIntervalS', '1'), ('startBrowser', 'false')):
    options.find(name).text = value
tree.write(path)
PY
  mkdir -p "$tmp/data$side"
  syncthing serve --home="$home" --no-browser --no-restart --no-upgrade >"$tmp/st$side.log" 2>&1 &
  pids+=($!)
done
api() {  # side method path [json]
  curl -sf -X "$2" -H "X-API-Key: ${key[$1]}" -H 'Content-Type: application/json' \
    "http://127.0.0.1:${gui[$1]}$3" ${4:+-d "$4"}
}
for side in A B; do
  for i in $(seq 100); do api $side GET /rest/system/ping >/dev/null 2>&1 && break; sleep 0.1; done
  api $side GET /rest/system/ping >/dev/null || fail "syncthing $side did not start: $(tail -5 "$tmp/st$side.log")"
done
for side in A B; do
  other=$([ $side = A ] && echo B || echo A)
  api $side POST /rest/config/devices "{\"deviceID\":\"${id[$other]}\",\"name\":\"$other\",
    \"addresses\":[\"tcp://127.0.0.1:${listen[$other]}\"]}" >/dev/null || fail "device of $side"
  api $side POST /rest/config/folders "{\"id\":\"mw\",\"label\":\"mw\",\"path\":\"$tmp/data$side\",
    \"devices\":[{\"deviceID\":\"${id[A]}\"},{\"deviceID\":\"${id[B]}\"}],\"rescanIntervalS\":2,
    \"fsWatcherEnabled\":true,\"fsWatcherDelayS\":1,\"maxConflicts\":10,\"pullerPauseS\":1}" >/dev/null || fail "folder of $side"
  # The lock and the scratch files stay on each machine.
  printf '%s\n' mealwise.lck mealwise.chg '.*.new-*' '*.new' '*.tmp' '*.TMP' chk.s date.tmp total.tmp >"$tmp/data$side/.stignore"
done
connected() { api A GET /rest/system/connections | grep -q '"connected": *true'; }
for i in $(seq 300); do connected && break; sleep 0.1; done
connected || fail "the two instances did not connect"

# Waits up to 20 seconds until a file is the same on both sides.
in_step() {
  local i
  for i in $(seq 200); do
    [ -f "$tmp/dataA/$1" ] && [ -f "$tmp/dataB/$1" ] && cmp -s "$tmp/dataA/$1" "$tmp/dataB/$1" && return 0
    sleep 0.1
  done
  fail "$1 did not come into step"
}
window() {  # name folder: the suite started there, at its main menu
  t new-window -d -t mw -n "$1" -c "$2" "'$bin/mwstart'; echo SHELL-BACK \$?; sleep 60"
  win=$1
  wait_for "File is now open for : sample"
  keys Enter
  wait_for "Main Menu"
}
leave_suite() {  # from the title: the menu, then out
  keys Enter
  wait_for "Main Menu"
  sleep 0.5
  keys Escape
  wait_for "SHELL-BACK"
}
# Waits up to 30 seconds until both sides have scanned, pulled and heard
# everything of the other: nothing still on its way when a step begins.
side_settled() {  # side other
  api $1 GET "/rest/db/status?folder=mw" |
    python3 -c 'import json,sys; s=json.load(sys.stdin); sys.exit(not (s["state"]=="idle" and s["needTotalItems"]==0))' &&
    api $1 GET "/rest/db/completion?folder=mw&device=${id[$2]}" |
    python3 -c 'import json,sys; s=json.load(sys.stdin); sys.exit(not (s["completion"]==100 and s["needItems"]==0))'
}
settled() {
  local i
  for i in $(seq 300); do
    side_settled A B && side_settled B A && return 0
    sleep 0.1
  done
  fail "the two sides did not settle"
}
# The two apart, and together again. The folder is paused on each side, not
# the device: the connection stays up, so resuming does not race two dials.
pause_both() {
  settled
  for side in A B; do
    api $side PATCH /rest/config/folders/mw '{"paused":true}' >/dev/null || fail "pause on $side"
  done
  # A stopped folder has no state any more (older versions say "paused").
  local state
  for i in $(seq 100); do
    state=$(for side in A B; do api $side GET "/rest/db/status?folder=mw" |
      python3 -c 'import json,sys; print(json.load(sys.stdin)["state"] or "paused")'; done | sort -u)
    [ "$state" = paused ] && return 0
    sleep 0.1
  done
  fail "the folder did not pause"
}
resume_both() {
  for side in A B; do
    api $side PATCH /rest/config/folders/mw '{"paused":false}' >/dev/null || fail "resume on $side"
  done
}
# Waits up to 30 seconds for a conflict copy of sample.EXT on either side
# and the file itself in step; sets copy to dataX/<copy>.
await_conflict() {
  local i
  copy=""
  for i in $(seq 300); do
    copy=$(cd "$tmp" && ls dataA/sample.sync-conflict-*."$1" dataB/sample.sync-conflict-*."$1" 2>/dev/null | head -1 || true)
    [ -n "$copy" ] && in_step "sample.$1" && return 0
    sleep 0.1
  done
  fail "no conflict copy of sample.$1: $(ls -a "$tmp/dataA" "$tmp/dataB")"
}
lines_of() { [ -f "$1" ] && echo $(($(stat -c %s "$1") / 127)) || echo 0; }

# ---- 1. a line of A comes in under an open suite on B
t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$tmp" "sleep 300"
window a "$tmp/dataA"
for f in sample.dsc sample.hfl filedata.lst; do in_step $f; done
window b "$tmp/dataB"
keys 1
wait_for "Enter date as MM/DD/YY"
win=a
keys 1
wait_for "Enter date as MM/DD/YY"
record_meal 122626 Apple 1 "Apple juice"
in_step sample.mfl
win=b
record_meal 122626 Banana 1 "Banana, raw"
in_step sample.mfl
[ "$(lines_of "$tmp/dataB/sample.mfl")" = 2 ] || fail "B's meal file holds $(lines_of "$tmp/dataB/sample.mfl") lines"
head -c 127 "$tmp/dataB/sample.mfl" | grep -q "Apple juice" || fail "A's line is not first"
tail -c 127 "$tmp/dataB/sample.mfl" | grep -q "Banana, raw" || fail "B's line is not after it"
for w in a b; do win=$w; leave_meal_entry; sleep 0.5; keys Escape; wait_for "SHELL-BACK"; done

# ---- 2. both sides change the meal file apart
pause_both
rec() { meal 12/26/26 "$1" cup 1 1 "$2" 0 0 0 0 0 0 0 0 0 0 0 0 0; }
# A adds two lines; B adds one and deletes A's first line of step 1.
rec "CHEESE" 100 >>"$tmp/dataA/sample.mfl"
rec "DATES" 200 >>"$tmp/dataA/sample.mfl"
sleep 1.2
{ tail -c 127 "$tmp/dataB/sample.mfl"; rec "EGG" 70; } >"$tmp/dataB/.new.mfl"
mv "$tmp/dataB/.new.mfl" "$tmp/dataB/sample.mfl"
resume_both
await_conflict mfl
side=${copy%%/*}
current=$tmp/$side/sample.mfl
before=$(lines_of "$current")
missing=$(python3 - "$current" "$tmp/$copy" <<'PY'
import sys, collections
cur = open(sys.argv[1], 'rb').read(); cp = open(sys.argv[2], 'rb').read()
held = collections.Counter(cur[i:i+127] for i in range(0, len(cur) - 126, 127))
n = 0
for i in range(0, len(cp) - 126, 127):
    r = cp[i:i+127]
    if held[r] > 0: held[r] -= 1
    else: n += 1
print(n)
PY
)
[ "$missing" -gt 0 ] || fail "the copy holds no missing line"
t new-window -d -t mw -n m -c "$tmp/$side" "'$bin/mwstart'; echo SHELL-BACK \$?; sleep 60"
win=m
wait_for "Add these $missing line"
keys Y
wait_for "Would you like to SORT Files ?"
keys N
wait_for "File is now open for : sample"
[ -f "$tmp/$copy.merged" ] || fail "the copy was not renamed .merged"
[ "$(lines_of "$current")" = $((before + missing)) ] || fail "the merge added $(($(lines_of "$current") - before)) lines, not $missing"
for food in "Banana, raw" CHEESE DATES EGG; do
  [ "$(grep -o "$food" "$current" | wc -l)" = 1 ] || fail "$food is not in the merged file once"
done
[ "$(grep -o "Apple juice" "$current" | wc -l)" -le 1 ] || fail "Apple juice twice"
leave_suite
in_step sample.mfl

# ---- 3. the food bank changed on both sides
pause_both
for side in A B; do
  python3 - "$tmp/data$side" "ZZ FOOD OF $side" <<'PY'
import sys, os
folder, name = sys.argv[1], sys.argv[2]
for ext, length in (('hfl', None), ('dsc', 26)):
    path = os.path.join(folder, 'sample.' + ext)
    data = open(path, 'rb').read()
    if ext == 'hfl':
        length = len(data) // int(os.path.getsize(os.path.join(folder, 'sample.dsc')) // 26)
        rec = data[-length:]
        rec = name.ljust(25).encode() + rec[25:]
    else:
        rec = name.ljust(25).encode() + b' '
    tmp = path + '.new'
    open(tmp, 'wb').write(data + rec)
    os.rename(tmp, path)
PY
  sleep 1.2
done
resume_both
await_conflict hfl
side=${copy%%/*}
t new-window -d -t mw -n f -c "$tmp/$side" "'$bin/mwstart'; echo SHELL-BACK \$?; sleep 60"
win=f
wait_for "Add these 1 food to the food bank? (Y/N)"
keys Y
wait_for "File is now open for : sample"
for food in "ZZ FOOD OF A" "ZZ FOOD OF B"; do
  grep -q "$food" "$tmp/$side/sample.hfl" || fail "$food is not in the food bank"
done
leave_suite
in_step sample.hfl
echo "syncthing: ok"
