#!/usr/bin/env bash
# Configures and builds one of kavro's builds, each in a folder of its own, so that switching
# from one to another recompiles nothing:
#   release   build/           Release, what the package installs, ./kavro and the benchmarks
#   test      build-test/      RelWithDebInfo, warnings as errors, every test
#   sanitize  build-sanitize/  AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors
#   clang     build-clang/     clang, Release, warnings as errors, no tests
# The targets named after the build are built (default: all). The output goes to <folder>.log
# and is shown only when the build fails. Prints the build folder.
# Usage: tools/build.sh <release|test|sanitize|clang> [<target>...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 <release|test|sanitize|clang> [<target>...]" >&2; exit 2; }
config=$1
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(all)

compiler=()
case $config in
release)
    dir=$here/build
    options=(-DCMAKE_BUILD_TYPE=Release -DKAVRO_SANITIZE=OFF)
    ;;
test)
    dir=$here/build-test
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_WERROR=ON -DKAVRO_ENGINE_TESTS=ON)
    ;;
sanitize)
    dir=$here/build-sanitize
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAVRO_WERROR=ON -DKAVRO_SANITIZE=ON
             -DKAVRO_ENGINE_TESTS=OFF)
    ;;
clang)
    dir=$here/build-clang
    options=(-DCMAKE_BUILD_TYPE=Release -DKAVRO_WERROR=ON -DBUILD_TESTING=OFF)
    compiler=(CC=clang CXX=clang++)
    ;;
*)
    echo "build.sh: no build named $config (release, test, sanitize or clang)" >&2
    exit 2
    ;;
esac

log=$dir.log
mkdir -p "$dir"
if ! { env "${compiler[@]}" cmake -S "$here" -B "$dir" "${options[@]}" &&
    cmake --build "$dir" --target "${targets[@]}" -j "${KAVRO_JOBS:-$(nproc)}"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "kavro: the $config build in $dir failed (its log: $log)" >&2
    exit 1
fi
echo "$dir"
