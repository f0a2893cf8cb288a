#!/usr/bin/env bash
# The man page formats without a roff warning and holds what a user looks up.
set -euo pipefail
page=$2/doc/mealwise.1
warnings=$(groff -ww -z -man "$page" 2>&1)
[ -z "$warnings" ] || { echo "FAIL: roff warnings:"; echo "$warnings"; exit 1; }
# As one line, so that no phrase is missed where the page breaks it.
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -bx | tr -s ' \n' '  ')
for part in "--data dir" MEALWISE_DATA XDG_DATA_HOME PRINTER NO_COLOR master.dat filedata.lst \
  "Meal review (2)" "Food bank (6)" "70 to 99 is 19xx" "CHECK your Printer!"; do
  grep -qF -- "$part" <<<"$text" || { echo "FAIL: the page lacks \"$part\""; exit 1; }
done
echo "man page: no warnings"
