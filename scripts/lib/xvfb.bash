# Sourced by the scripts that drive real terminal emulators: a scratch
# folder in $work and a private X server (Xvfb) on $DISPLAY, both gone when
# the script ends.
work=$(mktemp -d)
display=:$((80 + RANDOM % 19))
Xvfb "$display" -screen 0 1000x700x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 1
