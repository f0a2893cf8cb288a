#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz) and runs each of them
# for SECONDS (default 600), all at once, on a working copy of the seed
# corpus in tests/fuzz/corpus. A crash leaves its input in
# build-fuzz/artifacts/<target>/ and makes the script fail.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# --quick: ten seconds (and at most 200000 runs) each, one after another, as
# test.sh runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh

quick=0
if [ "${1:-}" = --quick ]; then quick=1; shift; fi
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(csv item_files record_files number_text key_decoder meal_sort)

dir=$PWD/build-fuzz
mw_build "$dir" -DMW_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ --target fuzz_all >/dev/null

run() {
  local name=$1 time=$2 runs=$3
  local corpus=$dir/corpus/$name artifacts=$dir/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  cp -n "$PWD"/tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  # -timeout: one input taking longer than that is a hang, reported as such.
  "$dir"/bin/fuzz_"$name" -max_total_time="$time" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts"/ -print_final_stats=1 "$corpus" >"$dir/$name.log" 2>&1
}

status=0
if [ $quick -eq 1 ]; then
  for name in "${targets[@]}"; do
    if run "$name" 10 200000; then
      echo "fuzz $name: $(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$dir/$name.log" | grep -Eo '[0-9]+$') runs, no fault"
    else
      echo "fuzz $name: FAULT, see $dir/$name.log and $dir/artifacts/$name/"; tail -30 "$dir/$name.log"; status=1
    fi
  done
  exit $status
fi

pids=()
for name in "${targets[@]}"; do
  nice -n 10 bash -c "$(declare -f run); dir=$dir; run $name $seconds -1" &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$dir/$name.log" | grep -Eo '[0-9]+$') runs in ${seconds}s, no fault"
  else
    echo "fuzz $name: FAULT, see $dir/$name.log and $dir/artifacts/$name/"; status=1
  fi
done
exit $status
