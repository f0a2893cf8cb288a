#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz) and runs each of them
# for SECONDS (default 600), all at once, on a working copy of the seed
# corpus in tests/fuzz/corpus. A crash leaves its input in
# build-fuzz/artifacts/<target>/ and makes the script fail.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#   scripts/fuzz.sh --quick [TARGET...]
# --quick: ten seconds (and at most 200000 runs) each, one after another, as
# test.sh runs them; their logs are <target>.quick.log.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh

quick=0 seconds=600
if [ "${1:-}" = --quick ]; then
  quick=1
  shift
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(csv item_files record_files number_text key_decoder meal_sort meal_review day_notes conflict_name goals recipes weight_log)

dir=$PWD/build-fuzz
mw_build "$dir" -DMW_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ --target fuzz_all >/dev/null

run() {
  local name=$1 time=$2 runs=$3 log=$4
  local corpus=$dir/corpus/$name artifacts=$dir/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  cp -n "$PWD"/tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  # -timeout: one input taking longer than that is a hang, reported as such.
  "$dir"/bin/fuzz_"$name" -max_total_time="$time" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts"/ -print_final_stats=1 "$corpus" >"$log" 2>&1
}

# The number of inputs a run tried, from its final statistics.
runs() { grep -aEo 'stat::number_of_executed_units: *[0-9]+' "$1" | grep -Eo '[0-9]+$'; }

status=0 passed=0 failed=0
if [ $quick -eq 1 ]; then
  for name in "${targets[@]}"; do
    log=$dir/$name.quick.log
    if run "$name" 10 200000 "$log"; then
      echo "fuzz $name: $(runs "$log") runs, no fault"
      passed=$((passed + 1))
    else
      echo "fuzz $name: FAULT, see $log and $dir/artifacts/$name/"; tail -30 "$log"; status=1
      failed=$((failed + 1))
    fi
  done
  echo "fuzz: $passed passed, $failed failed"
  exit $status
fi

pids=()
for name in "${targets[@]}"; do
  nice -n 10 bash -c "$(declare -f run); dir=$dir; run $name $seconds -1 $dir/$name.log" &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  name=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz $name: $(runs "$dir/$name.log") runs in ${seconds}s, no fault"
  else
    echo "fuzz $name: FAULT, see $dir/$name.log and $dir/artifacts/$name/"; status=1
  fi
done
exit $status
