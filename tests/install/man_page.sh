#!/usr/bin/env bash
# The man page formats without a roff warning and holds what a user looks up.
set -euo pipefail
for pair in groff:groff-base man:man-db col:bsdextrautils; do
  command -v "${pair%%:*}" >/dev/null ||
    { echo "FAIL: ${pair%%:*} is missing: apt-get install ${pair#*:} (./test.sh installs it)"; exit 1; }
done
page=$2/doc/mealwise.1
warnings=$(groff -ww -z -man "$page" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: roff warnings:"; echo "$warnings"; exit 1; }
# As one line, so that no phrase is missed where the page breaks it.
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -bx | tr -s ' \n' '  ')
for part in "--data dir" MEALWISE_DATA XDG_DATA_HOME PRINTER NO_COLOR master.dat filedata.lst \
  "Meal review (2)" "Food bank (6)" "70 to 99 is 19xx" "CHECK your Printer!" name.gol \
  "Change data set, 5" "Daily goals (A)" "A date against the goals (B)" "Trends (C)" "Copy a date's meals (D)"; do
  grep -qF -- "$part" <<<"$text" || { echo "FAIL: the page lacks \"$part\""; exit 1; }
done
# One version: the one the programs answer, which the title screen shows.
version=$("$1/mealwise" --version | sed -n '1s/^mealwise (Mealwise) //p')
[ "$version" = 2.0.0 ] || { echo "FAIL: mealwise --version says \"$version\""; exit 1; }
grep -q "^\.TH MEALWISE 1 .*\"Mealwise $version\"" "$page" || { echo "FAIL: the page is not of version $version"; exit 1; }
echo "man page: no warnings"
