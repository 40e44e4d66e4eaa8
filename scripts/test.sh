#!/usr/bin/env bash
# Sets everything up and runs the whole test suite.
#   scripts/test.sh                 the suite
#   scripts/test.sh --sanitize      the suite built with AddressSanitizer and UBSan (build-asan)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  scripts/build.sh build-asan -DORQ_SANITIZE=ON -DORQ_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
  ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
else
  scripts/build.sh build
  ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
