#!/usr/bin/env bash
# Printing for real: a CUPS scheduler of the test's own (socket, spool and
# logs in the test's folder) with a cups-pdf queue. mwinfo and mwmore print
# their pages there through lp, and the PDF's text (pdftotext) is the text of
# the job the program sent. A job for a queue that does not exist is refused
# by the spooler and ends in the printer line of the error screen.
. "$(dirname "$0")/lib/suite.bash" "$1"
need /usr/sbin/cupsd:cups lpadmin:cups-client /usr/bin/lp:cups-client pdftotext:poppler-utils \
  pdfinfo:poppler-utils /usr/lib/cups/backend/cups-pdf:printer-driver-cups-pdf gs:ghostscript \
  /usr/bin/python3:python3 fc-match:fontconfig
/usr/bin/python3 -c 'import fontTools' 2>/dev/null ||
  fail "the Python font tools are missing: apt-get install python3-fonttools (./test.sh installs it)"
[ -n "$(fc-match -f '%{file}' monospace 2>/dev/null)" ] ||
  fail "no monospace font: apt-get install fonts-dejavu-core (./test.sh installs it)"
[ "$(id -u)" = 0 ] || fail "the cups-pdf backend runs only under a scheduler started as root"

# The filters run as the lp user: they must reach the spool and a temp folder.
chmod 755 "$tmp"
cups=$tmp/cups
mkdir -p "$cups"/{conf,spool,cache,state,log,pdf} "$cups/tmp"
chmod 1777 "$cups/tmp"
cat >"$cups/conf/cupsd.conf" <<CONF
Listen $cups/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$cups/conf/cups-files.conf" <<CONF
ServerRoot $cups/conf
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
Sandboxing Relaxed
CONF
# cups-pdf reads the settings of an instance from /etc/cups only.
instance=mwtest$$
pdfconf=/etc/cups/cups-pdf-$instance.conf
cat >"$pdfconf" <<CONF
Out $cups/pdf
AnonDirName $cups/pdf
Label 2
CONF
/usr/sbin/cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd=$!
trap 'kill $cupsd 2>/dev/null; wait $cupsd 2>/dev/null; rm -f "$pdfconf"; cleanup' EXIT
export CUPS_SERVER=$cups/cups.sock
for i in $(seq 100); do [ -S "$CUPS_SERVER" ] && break; sleep 0.05; done
[ -S "$CUPS_SERVER" ] || fail "cupsd did not start: $(cat "$cups/log/cupsd.out")"
# The poppler renderer keeps one glyph per character in the PDF.
lpadmin -p mwpdf -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
  -o pdftops-renderer-default=pdftops 2>/dev/null || fail "lpadmin could not add the queue"

# lp as the programs find it on PATH: it keeps a copy of each job and hands
# the job to the real lp.
mkdir -p "$tmp/spy"
cat >"$tmp/spy/lp" <<LP
#!/bin/bash
set -o pipefail
n=\$(ls "$tmp" | grep -c '^job' || true)
tee "$tmp/job\$((n + 1))" | /usr/bin/lp "\$@"
LP
chmod +x "$tmp/spy/lp"
export PATH="$tmp/spy:$PATH"

# The text of a PDF as words. texttopdf writes no map from glyphs back to
# characters, so a PDF reader sees the glyph numbers of the monospace font
# the filter embedded, many of them below 32 (pdftotext drops those; the
# text device of Ghostscript keeps them); the font's own character map turns
# them back. Line ends are CR LF, blanks between words plain blanks.
pdf_words() {
  gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile=- "$1" | /usr/bin/python3 -c '
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
order = font.getGlyphOrder()
char = {}
for cp, name in font.getBestCmap().items():
    char.setdefault(name, cp)
def back(c):
    n = ord(c)
    if c == " " or n >= len(order):
        return c
    return chr(char.get(order[n], n))
text = sys.stdin.buffer.read().decode("latin-1").replace("\r\n", " ")
print(" ".join("".join(back(c) for c in text).split()))
' "$(fc-match -f '%{file}' monospace)"
}
job_words() { tr -d '\r\f' <"$1" | tr -s ' \n' '  ' | sed 's/^ *//; s/ *$//'; }

# Pages, the question, y, the space bar at the align page, then the menu.
print_pages() {
  local program=$1 question=$2 i
  run_in_tmux "$program"
  for i in $(seq 40); do
    screen | grep -qF "$question" && break
    keys x
    sleep 0.15
  done
  wait_for "$question"
  keys y
  wait_for "Align paper to top of page...."
  keys Space
}

n=0
for set in "mwinfo:Would you like this message printed ?:58" "mwmore:Would you like this list printed ?:48"; do
  IFS=: read -r program question lines <<<"$set"
  export PRINTER=mwpdf
  print_pages "$program" "$question"
  n=$((n + 1))
  wait_for "Main Menu"
  [ -f "$tmp/job$n" ] || fail "$program sent no job"
  for i in $(seq 600); do
    [ "$(ls "$cups/pdf" | grep -c '\.pdf$')" = $n ] && break
    sleep 0.05
  done
  pdf=$(ls -t "$cups"/pdf/*.pdf 2>/dev/null | head -1)
  [ -n "$pdf" ] || fail "no PDF from the $program job: $(tail -5 "$cups/log/error_log")"
  # cups-pdf names the file after the job's title.
  case $(basename "$pdf") in *Mealwise_information_pages*) ;; *) fail "the job's title is not ours: $pdf" ;; esac
  # cups-pdf writes the file before it is whole: wait for it to settle.
  for i in $(seq 100); do pdfinfo "$pdf" >/dev/null 2>&1 && break; sleep 0.05; done
  want=$(job_words "$tmp/job$n")
  got=$(pdf_words "$pdf")
  [ "$(wc -w <<<"$want")" -gt 100 ] || fail "the $program job holds too little: $want"
  [ "$got" = "$want" ] || fail "the $program PDF differs from its job:
job: $want
pdf: $got"
  t kill-server 2>/dev/null || true
  # A server of its own for the next run: the old one may still be going away.
  sock=$sock+
done

# A queue that does not exist: the spooler refuses, the error screen says so.
export PRINTER=mwnosuchqueue
print_pages mwinfo "Would you like this message printed ?"
wait_for "An ERROR has occurred....."
wait_for "  .....CHECK your Printer!"
wait_for "Main Menu"
echo "printed through CUPS: mwinfo and mwmore match their PDFs; a refused job shows the printer line"
