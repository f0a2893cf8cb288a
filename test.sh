#!/usr/bin/env bash
# Installs what is missing, builds the suite twice (plain, and with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test, then
# gives each fuzz target a short run (clang's libFuzzer; scripts/fuzz.sh runs
# them longer).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
mw_need_packages cmake g++ make libgtest-dev tmux strace clang libclang-rt-14-dev

mw_build build
mw_build build-asan -DMW_SANITIZE=ON

jobs=$(nproc)
ctest --test-dir build --output-on-failure -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE e2e

scripts/fuzz.sh --quick
