#!/usr/bin/env bash
# The source checks CI runs, for a developer to run before committing. Any finding fails.
#   scripts/check.sh            formatting, then clang-tidy
#   scripts/check.sh format     clang-format --dry-run over every C++ source (a few seconds)
#   scripts/check.sh tidy       clang-tidy (.clang-tidy) over every source of the build, 2 at a time
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh check
[ $# -gt 0 ] || set -- format tidy

sources() { find src outside app include tests bench fuzz -name '*.cpp' -o -name '*.h' | sort; }

for check in "$@"; do
  case $check in
    format)
      echo "== clang-format: $(sources | wc -l) files"
      sources | xargs clang-format --dry-run -Werror
      ;;
    tidy)
      # clang reads the compile database of a clang configuration, where the sources keep their
      # UTF-8 literals, as in the fuzz build: clang cannot re-encode them to GBK. Nothing needs
      # compiling for that, only configuring.
      echo "== configuring build-tidy (clang) for its compile database"
      cmake -S . -B build-tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORQ_BUILD_TESTS=ON -DORQ_BUILD_BENCH=ON -DORQ_BUILD_FUZZ=OFF >/dev/null
      echo "== clang-tidy: every source of build-tidy/compile_commands.json"
      run-clang-tidy -quiet -j 2 -p build-tidy -header-filter="^$PWD/(src|outside|app|include|tests|bench)/" \
        "^$PWD/" >build-tidy/clang-tidy.log 2>&1 || {
        grep -E -A3 '(warning|error): ' build-tidy/clang-tidy.log | grep -v '^[0-9]* warnings generated' >&2
        echo "clang-tidy: findings above (whole log: build-tidy/clang-tidy.log)" >&2
        exit 1
      }
      ;;
    *) echo "check.sh: unknown check '$check' (format or tidy)" >&2; exit 2 ;;
  esac
done
echo "checks: no findings"
