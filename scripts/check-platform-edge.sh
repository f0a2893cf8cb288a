#!/usr/bin/env bash
# The operating system is reached only through platform/: no other source
# (tests of the platform layer aside) may include a POSIX system header or
# those of the terminfo library, and the programs' own code reaches files
# through it as well: no <filesystem> or <fstream> outside platform/ (the
# tests and the benchmark set up their files as they like).
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|termios|poll|dirent|glob|spawn|pwd|grp|langinfo|curses|term|ncurses)\.h>|^[[:space:]]*#[[:space:]]*include[[:space:]]*<sys/'
found=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' ':!:platform/' ':!:tests/platform/' | xargs -r grep -nE "$pattern" || true)
if [ -n "$found" ]; then
  echo "POSIX headers outside platform/:"
  echo "$found"
  exit 1
fi
files=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' ':!:platform/' ':!:tests/' ':!:bench/' |
  xargs -r grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(filesystem|fstream)>' || true)
if [ -n "$files" ]; then
  echo "files reached around platform/:"
  echo "$files"
  exit 1
fi
echo "platform edge: no POSIX header outside platform/, no file access around it"
