#!/usr/bin/env bash
# Builds orqlog and the libraries it links (no tests, no benchmarks) into build/, then runs its
# demo on a copy of the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh --target orqlog build -DORQ_BUILD_TESTS=OFF -DORQ_BUILD_BENCH=OFF
echo "== running build/app/orqlog demo"
build/app/orqlog demo
