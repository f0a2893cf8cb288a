# Shared by the end-to-end tests of the suite's programs: a private tmux
# server with one 80x25 window "mw" whose shell runs in a fresh data folder,
# ways to wait for and read the screen, and the record layouts as printf lines.
# Sourced with $1 = the folder of the built programs. KEEP=1 keeps the folder.
set -euo pipefail
export LC_ALL=C.UTF-8  # columns count characters, not bytes
bin=$(cd "$1" && pwd)
tmp=$(mktemp -d)
data=$tmp/data
stream=$tmp/stream
mkdir -p "$data"
sock=mw-$(basename "$0" .sh)-$$
t() { tmux -L "$sock" "$@"; }
cleanup() {
  t kill-server 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
[ -n "${KEEP:-}" ] && trap "t kill-server 2>/dev/null; echo kept \$tmp" EXIT

# need TOOL:PACKAGE...: stops the test, naming the Debian package to install,
# when a tool it drives is missing (a path, or a command on PATH).
need() {
  local pair
  for pair in "$@"; do
    command -v "${pair%%:*}" >/dev/null ||
      { echo "FAIL: ${pair%%:*} is missing: apt-get install ${pair#*:} (./test.sh installs it)"; exit 1; }
  done
}
need tmux:tmux

screen() { t capture-pane -p -t mw; }
keys() { t send-keys -t mw "$@"; }
fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  screen || true
  exit 1
}
# Waits up to 10 seconds for a text on the screen.
wait_for() {
  local i
  for i in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "\"$1\" did not appear"
}
# Waits up to 10 seconds for a text to leave the screen.
wait_gone() {
  local i
  for i in $(seq 200); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  fail "\"$1\" stayed on the screen"
}
# Row r (from 1) of the screen, from column c, n characters.
at() {
  local line
  line=$(screen | sed -n "${1}p")
  printf '%s' "${line:$(($2 - 1)):$3}"
}
# Waits up to 5 seconds for a text at its place.
expect_at() {
  local i got
  for i in $(seq 100); do
    got=$(at "$1" "$2" "${#3}")
    [ "$got" = "$3" ] && return 0
    sleep 0.05
  done
  fail "row $1, column $2: \"$got\" instead of \"$3\""
}
# tmux shows a program's output first and hands it to the recording ($stream,
# or the file given) through a pipe after, so a look at the recording waits.
# in_stream TEXT [FILE]: true once the text is recorded, false after 10 s.
in_stream() {
  local i file=${2:-$stream}
  for i in $(seq 200); do
    grep -qaF -- "$1" "$file" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}
# stream_settled [FILE]: waits (at most 10 s) until the recording has stood
# still for half a second, so it holds what the screen shows and a text
# missing from it is missing.
stream_settled() {
  local i file=${1:-$stream} size last=-1 still=0
  for i in $(seq 200); do
    size=$(stat -c %s "$file" 2>/dev/null || echo 0)
    if [ "$size" = "$last" ]; then
      still=$((still + 1))
      [ "$still" -ge 10 ] && return 0
    else
      still=0 last=$size
    fi
    sleep 0.05
  done
}
# The exact bytes of a file, against printf-style text.
same_bytes() {
  cmp -s "$1" <(printf "$2") || fail "$1 holds $(od -c "$1" | head -5)"
}

# Starts a program of the suite in the window, in the data folder. The shell
# waits for a line first, so the terminal output is recorded (in $stream)
# from its first byte; after the program it says SHELL-BACK and its status.
run_in_tmux() {
  t -f /dev/null new-session -d -s mw -x 80 -y 25 -c "$data" \
    "read go; '$bin/$1'; echo SHELL-BACK \$?; sleep 60"
  t pipe-pane -t mw -o "cat >> '$stream'"
  t send-keys -t mw Enter
}

# A food item: name, unit, serving size, then calories, saturated fat,
# cholesterol, sodium, carbohydrates, fiber, sugars, protein, vitamin A,
# vitamin C, calcium, iron, thiamin, niacin, at their places in the record.
food() {
  printf '%-25s%-10s%-7s%-8s%-12s%-6s%-16s%-6s%-4s%-7s%-4s%-7s%-15s%-6s%-4s%-6s%-4s%-6s%-6s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-4s%-36s' \
    "$1" "" "$2" "$3" "" "$4" "" "$5" "" "$6" "" "$7" "" "$8" "" "$9" "" "${10}" "${11}" "${12}" "${13}" "${14}" "${15}" "" "${16}" "" "${17}" ""
}
# A food name record.
name() { printf '%-25s ' "$1"; }
# A meal line: every field in record order.
meal() {
  printf '%-8s%-25s%-7s%-8s%-5s%-6s%-6s%-7s%-7s%-6s%-6s%-6s%-6s%-4s%-4s%-4s%-4s%-4s%-4s' "$@"
}
