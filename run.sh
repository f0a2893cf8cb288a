#!/usr/bin/env bash
# Installs what is missing, builds, and starts the suite in a data folder that
# lasts between runs (MEALWISE_DATA, or ~/.mealwise).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
. scripts/deps.sh
mw_need_packages cmake g++ make libgtest-dev
# Only the programs: the tests are test.sh's business.
mw_build build --target mwstart mwmenu mwcore mwinfo mwmore
data=${MEALWISE_DATA:-$HOME/.mealwise}
mkdir -p "$data"
cd "$data"
exec "$here/build/bin/mwstart"
