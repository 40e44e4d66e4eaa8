#!/usr/bin/env bash
# The source checks CI runs, for a developer to run before committing. Any finding fails.
#   scripts/check.sh            formatting, then clang-tidy
#   scripts/check.sh format     clang-format --dry-run over every C++ source (a few seconds)
#   scripts/check.sh tidy       clang-tidy (.clang-tidy) over the library, its stand-ins and orqlog
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh check
[ $# -gt 0 ] || set -- format tidy

sources() { find src outside app include tests bench fuzz examples -name '*.cpp' -o -name '*.h' | sort; }

for check in "$@"; do
  case $check in
    format)
      echo "== clang-format: $(sources | wc -l) files"
      sources | xargs clang-format --dry-run -Werror
      ;;
    tidy)
      # clang reads the compile database of a clang configuration, where the sources keep their
      # UTF-8 literals, as in the fuzz build: clang cannot re-encode them to GBK. Configuring is
      # enough, nothing is compiled. The tests are left out: they double the time, and what they
      # get wrong shows as a failing test.
      echo "== configuring build-tidy (clang) for its compile database"
      cmake -S . -B build-tidy -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORQ_BUILD_TESTS=OFF -DORQ_BUILD_BENCH=OFF -DORQ_BUILD_FUZZ=OFF >/dev/null
      shipped="^$PWD/(src|outside|app|include)/"
      mapfile -t files < <(sed -nE 's/^ *"file": "(.*)",?$/\1/p' build-tidy/compile_commands.json | grep -E "$shipped" | sort)
      echo "== clang-tidy: ${#files[@]} files of the library, its stand-ins and orqlog"
      status=0
      printf '%s\n' "${files[@]}" |
        xargs -P 2 -n 1 clang-tidy -p build-tidy --quiet --header-filter="$shipped" >build-tidy/clang-tidy.log 2>&1 ||
        status=$?
      grep -v ' warnings\? generated\.$' build-tidy/clang-tidy.log || true
      [ "$status" -eq 0 ] || { echo "clang-tidy: the findings above fail the check" >&2; exit 1; }
      ;;
    *) echo "check.sh: unknown check '$check' (format or tidy)" >&2; exit 2 ;;
  esac
done
echo "checks: no findings"
