# Shared by the terminal's end-to-end tests: a private tmux server running the
# test-only termdemo program in an 80x25 window, and ways to wait for it.
# Sourced with $1 = the folder of the built programs.
# The data folder, the stream, fail and the screen waits are suite.bash's;
# here each start_demo gets a server of its own, and the window is "demo".
. "$(dirname "${BASH_SOURCE[0]}")/suite.bash" "$1"
runs=0
t() { tmux -L "$sock-$runs" "$@"; }
screen() { t capture-pane -p -t demo; }

# Waits up to 10 seconds for a file to hold a text.
wait_file() {
  local i
  for i in $(seq 200); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "$1 never held \"$2\""
}

# Starts termdemo in a fresh window of the given size (default 80x25). The
# shell around it records the terminal settings before and after, and the
# program's exit status; it survives the signals the program is sent.
# Everything the program writes is kept in $tmp/stream.
start_demo() {
  local cols=${1:-80} rows=${2:-25}
  rm -f "$tmp"/before "$tmp"/after "$tmp"/status "$tmp"/stream "$tmp"/keys.log "$tmp"/termdemo.pid
  cat >"$tmp/wrap.sh" <<WRAP
trap : INT QUIT TERM
read go
stty -g > '$tmp/before'
echo SHELL-BEFORE
'$bin/termdemo'
echo \$? > '$tmp/status'
stty -g > '$tmp/after'
echo SHELL-BACK
sleep 60
WRAP
  t kill-server 2>/dev/null || true
  runs=$((runs + 1))  # a fresh server each time: no race with the old one ending
  t -f /dev/null new-session -d -s demo -x "$cols" -y "$rows" -c "$tmp" "bash '$tmp/wrap.sh'"
  t pipe-pane -t demo -o "cat >> '$tmp/stream'"
  t send-keys -t demo Enter
  wait_file "$tmp/termdemo.pid" ""
}

demo_pid() { tr -d '\n' <"$tmp/termdemo.pid"; }

# After the suite ends: the shell is back, the settings are as before, the
# alternate screen was left.
check_restored() {
  wait_file "$tmp/after" ""
  cmp -s "$tmp/before" "$tmp/after" || fail "terminal settings not restored: $(cat "$tmp/before") / $(cat "$tmp/after")"
  in_stream $'\e[?1049l' || fail "the alternate screen was not left"
  wait_for "SHELL-BACK"
  screen | grep -q "SHELL-BEFORE" || fail "the shell's screen did not come back"
}
