#!/usr/bin/env bash
# Installs what is missing, builds the suite twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test, then
# gives each fuzz target a short run (clang's libFuzzer; scripts/fuzz.sh runs
# them longer).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
# tmux drives the end-to-end tests; dpkg-dev and file let CPack work out the
# package's dependencies and lintian checks it; groff, man and col check the
# man page; cups, cups-pdf, poppler, Ghostscript and fontTools print and read
# back a real job; strace kills a rewrite at each of its system calls; clang
# builds the fuzz targets; syncthing and curl keep a data folder in step
# between two instances of its own; libncurses-dev brings the terminfo
# library the terminal is described by, ncurses-term the entries of st and
# rxvt-unicode the key tests read.
mw_need_packages cmake g++ make libgtest-dev libncurses-dev ncurses-term tmux strace dpkg-dev file groff-base man-db \
  cups cups-client printer-driver-cups-pdf poppler-utils ghostscript python3-fonttools fontconfig fonts-dejavu-core \
  clang libclang-rt-14-dev lintian bsdextrautils syncthing curl

scripts/check-platform-edge.sh

mw_build build
mw_build build-asan -DMW_SANITIZE=ON

jobs=$(nproc)
ctest --test-dir build --output-on-failure -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE e2e

scripts/fuzz.sh --quick
