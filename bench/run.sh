#!/usr/bin/env bash
# Builds the programs in Release (in build-bench/) and measures them on the
# largest files the formats hold. Extra arguments go to bench.py (--repeat N,
# --work DIR for the generated files; they must lie on the disk to measure).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
mw_need_packages cmake g++ make libncurses-dev python3
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j4 --target mwcore mwmenu mwstart >/dev/null
exec python3 bench/bench.py --bin build-bench/bin "$@"
