#!/usr/bin/env bash
# Installs with apt-get what the named kinds of work need and this machine lacks.
#   scripts/install-deps.sh build|test|fuzz|check ...
#     build  cmake, ninja, g++: the library and orqlog
#     test   the build, plus GoogleTest, GoogleMock and Google Benchmark
#     fuzz   the build, plus clang and its sanitizer and libFuzzer runtime
#     check  the build, plus clang (its compile database), clang-format and clang-tidy
set -euo pipefail
[ $# -gt 0 ] || { sed -n '2,7s/^# \{0,1\}//p' "$0" >&2; exit 2; }

build=(cmake ninja-build g++)
test=("${build[@]}" libgtest-dev libgmock-dev libbenchmark-dev)
# The unversioned runtime package follows the distribution's default clang, so the pair stays
# matched across releases.
fuzz=("${build[@]}" clang libclang-rt-dev)
check=("${build[@]}" clang clang-format clang-tidy)

packages=()
for kind in "$@"; do
  case $kind in
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    check) packages+=("${check[@]}") ;;
    *) echo "install-deps.sh: unknown kind '$kind' (build, test, fuzz or check)" >&2; exit 2 ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "== installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
