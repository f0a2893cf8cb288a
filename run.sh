#!/usr/bin/env bash
# Installs what is missing, builds, and starts the suite through the mealwise
# command, which chooses the data folder (--data DIR, MEALWISE_DATA, an
# existing ~/.mealwise, or ~/.local/share/mealwise); arguments go to it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
. scripts/deps.sh
mw_need_packages cmake g++ make libgtest-dev libncurses-dev
# Only the programs (the tests are test.sh's business), with one line of
# progress; the log is in build/build.log.
mw_build_quietly build --target mealwise mwstart mwmenu mwcore mwinfo mwmore
exec "$here/build/bin/mealwise" "$@"
