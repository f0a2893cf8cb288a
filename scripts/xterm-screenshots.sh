#!/usr/bin/env bash
# Screenshots of the suite in a real xterm under Xvfb, in a locale of your
# choice (LANG=C by default), for a person to look at: the title, the main
# menu and the meal review, as PNGs in the folder given (default: shots/).
# Needs xvfb, xterm, xdotool, x11-apps and imagemagick.
# Usage: scripts/xterm-screenshots.sh [out-dir] [locale]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-shots}" && cd "${1:-shots}" && pwd)
locale=${2:-C}
bin=$here/build/bin
. "$(dirname "$0")/lib/xvfb.bash"

# A data set with a few meals, so that the review has lines to show.
data=$work/data
mkdir -p "$data"
meal() {
  printf '%-8s%-25s%-7s%-8s%-5s%-6s%-6s%-7s%-7s%-6s%-6s%-6s%-6s%-4s%-4s%-4s%-4s%-4s%-4s' "$@"
}
printf '1\r\n"sample"\r\n' >"$data/filedata.lst"
printf '"sample"\r\n' >"$data/master.dat"
{
  meal 03/14/25 "Oatmeal, cooked" cup " 1" 1 " 166" " 1" " 0" " 9" " 4" " 1" " 6" " 28" " 0" " 0" " 2" " 12" " 12" " 3"
  meal 03/14/25 "Milk, 2%" cup " 1" 1 " 122" " 3" " 20" " 115" " 0" " 12" " 8" " 12" " 10" " 0" " 30" " 0" " 8" " 1"
  meal 03/15/25 "Apple" medium " 1" 2 " 190" " 0" " 0" " 4" " 9" " 38" " 1" " 50" " 2" " 28" " 2" " 2" " 4" " 1"
} >"$data/sample.mfl"
: >"$data/sample.dsc"
: >"$data/sample.hfl"

xterm -geometry 80x25+0+0 -fa "DejaVu Sans Mono" -fs 12 -title mealwise \
  -e env LANG="$locale" LC_ALL="$locale" "$bin/mealwise" --data "$data" &
term=$!
shot() { sleep "$2"; xwd -root -silent | /usr/bin/convert xwd:- -crop 1000x700+0+0 "$out/$1.png"; }
sleep 1.5
xdotool search --name mealwise windowactivate --sync >/dev/null 2>&1 || true
shot title 0.3
sleep 3
xdotool type --delay 100 $'\r'
shot menu 1.5
xdotool type --delay 100 2
shot review 1.5
xdotool key Escape
sleep 1
xdotool key Escape
sleep 1
kill $term 2>/dev/null || true
ls "$out"
