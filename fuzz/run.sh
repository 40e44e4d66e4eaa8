#!/usr/bin/env bash
# Builds every libFuzzer target with clang, runs each over its saved corpus, then fuzzes each for
# a short, bounded while. Any crash, sanitizer report, leak, timeout or excess memory fails.
#   fuzz/run.sh [BUILD_DIR]      default build-fuzz; FUZZ_SECONDS sets the fuzzing time (30)
# A target fuzz_<name> finds its saved inputs in fuzz/corpus/<name>/. Inputs found while fuzzing
# stay in BUILD_DIR/fuzz/work/; copy the worthwhile ones into the saved corpus by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-30}
limits=(-rss_limit_mb=512 -malloc_limit_mb=64 -timeout=10)

scripts/install-deps.sh fuzz
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER="${FUZZ_CXX:-clang++}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORQ_BUILD_FUZZ=ON -DORQ_WERROR=ON -DORQ_BUILD_TESTS=OFF -DORQ_BUILD_BENCH=OFF >/dev/null
cmake --build "$build_dir" --target orq_fuzz_all -j "$(nproc)"

shopt -s nullglob
fuzzers=("$build_dir"/fuzz/bin/fuzz_*)
[ ${#fuzzers[@]} -gt 0 ] || { echo "no fuzz targets in $build_dir/fuzz/bin" >&2; exit 1; }
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  saved=fuzz/corpus/${name#fuzz_}
  work=$build_dir/fuzz/work/$name
  mkdir -p "$work/corpus" "$work/artifacts"
  seeds=()
  [ -d "$saved" ] && mapfile -t seeds < <(find "$saved" -type f | sort)

  echo "== $name: ${#seeds[@]} saved inputs"
  if [ ${#seeds[@]} -gt 0 ]; then
    "$fuzzer" "${limits[@]}" -artifact_prefix="$work/artifacts/" "${seeds[@]}"
  fi

  echo "== $name: fuzzing for ${seconds}s"
  corpora=("$work/corpus")
  [ -d "$saved" ] && corpora+=("$saved")
  "$fuzzer" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "${corpora[@]}"
done
echo "fuzzing: no failures"
