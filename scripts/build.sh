#!/usr/bin/env bash
# Configures a build folder and builds in it, warnings failing the build. Extra arguments go to
# cmake's configure step; --target builds one target (and what it needs) instead of everything.
#   scripts/build.sh [--target NAME] BUILD_DIR [-DOPTION=VALUE ...]
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2")
  shift 2
fi
build_dir=$1
shift
scripts/install-deps.sh build
echo "== configuring $build_dir"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORQ_WERROR=ON "$@" >/dev/null
echo "== building ${target[1]:-everything} in $build_dir"
cmake --build "$build_dir" "${target[@]}" -j "$(nproc)"
