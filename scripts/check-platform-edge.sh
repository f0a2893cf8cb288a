#!/usr/bin/env bash
# The operating system is reached only through platform/: no other source
# (tests of the platform layer aside) may include a POSIX system header or
# those of the terminfo library.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|termios|poll|dirent|glob|spawn|pwd|grp|langinfo|curses|term|ncurses)\.h>|^[[:space:]]*#[[:space:]]*include[[:space:]]*<sys/'
found=$(git ls-files -co --exclude-standard -- '*.cpp' '*.h' ':!:platform/' ':!:tests/platform/' | xargs -r grep -nE "$pattern" || true)
if [ -n "$found" ]; then
  echo "POSIX headers outside platform/:"
  echo "$found"
  exit 1
fi
echo "platform edge: no POSIX header outside platform/"
