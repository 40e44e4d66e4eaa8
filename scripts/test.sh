#!/usr/bin/env bash
# Builds everything, warnings failing the build, and runs the whole test suite.
#   scripts/test.sh                 in build/ (RelWithDebInfo)
#   scripts/test.sh --release       in build-release/ (Release: the optimiser's own warnings)
#   scripts/test.sh --sanitize      in build-asan/, with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
case "${1:-}" in
  "") build_dir=build; options=(-DORQ_BUILD_BENCH=ON) ;;
  --release) build_dir=build-release; options=(-DORQ_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=Release) ;;
  --sanitize) build_dir=build-asan; options=(-DORQ_SANITIZE=ON -DORQ_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug) ;;
  *) echo "test.sh: unknown option '$1' (--release or --sanitize)" >&2; exit 2 ;;
esac
scripts/build.sh "$build_dir" -DORQ_BUILD_TESTS=ON "${options[@]}"
echo "== running the suite in $build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
