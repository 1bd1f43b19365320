#!/usr/bin/env bash
# Installs what is missing and builds and tests the system twice:
#  - build-test/: clang with AddressSanitizer and UndefinedBehaviorSanitizer
#    (the library also carries the fuzzers' coverage hooks, so the tests and
#    the fuzz targets link the same library); every fuzz target runs briefly
#    on its seeds, every test once, in a random order;
#  - build-release/: the release users get, as scripts/run.sh builds it (g++,
#    optimised), with the tests on; every test twice in one process, in a
#    random order each time, so that a fault only optimisation shows, or a
#    test that leans on state an earlier one left, fails here.
# Before building it checks that every source compiles on its own; after,
# that no folder needs a symbol only a higher one defines. A build that
# prints a warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
phase() { printf '\n=== %s (at %d s)\n' "$1" $((SECONDS - start)); }

phase "include layers"
scripts/check-layers.sh
phase "packages"
scripts/deps.sh
. scripts/build-env.sh
jobs=$(nproc)

# Builds a folder; fails when the compiler printed a warning (the compiler
# cache prints a cached object's warnings again, so a warm build still shows
# them).
build() {
  local log="$1/build.log"
  cmake --build "$1" -j "$jobs" 2>&1 | tee "$log"
  if grep -q 'warning:' "$log"; then
    echo "the build in $1 printed warnings:" >&2
    grep 'warning:' "$log" | sort -u >&2
    return 1
  fi
}

phase "configure"
# A build folder set up by another compiler cannot switch: start it afresh.
if [ -f build-test/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-test/CMakeCache.txt; then
  rm -rf build-test
fi
# Line tables are all a sanitizer report needs, and far cheaper to compile
# and link than full debug information.
CC=clang CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
  -DQD_SANITIZE=ON -DQD_FUZZ=ON -DQD_TESTS=ON -DQD_BENCHMARKS=ON -DQD_UNITY=ON
configure_release build-release -DQD_TESTS=ON

# The unity builds would hide a source that leans on what another source of
# its batch includes; a plain build would not. The check parses every
# source on a fresh machine, a quarter of all the work: it runs beside the
# builds and the tests, behind them in the processor's queue, and takes
# the cores they leave idle (links, tests that wait). Its verdict is read
# at the end.
phase "each source on its own: started beside the rest"
standalone_log=build-test/standalone.log
nice -n 10 scripts/check-standalone.py build-test -j "$jobs" > "$standalone_log" 2>&1 &
standalone=$!
standalone_verdict() {
  local status=0
  wait "$standalone" || status=$?
  cat "$standalone_log"
  return "$status"
}
# A failure anywhere below still reports the check, and leaves no parser
# running behind the script.
trap 'if kill -0 "$standalone" 2>/dev/null; then kill "$standalone"; fi' EXIT

phase "sanitizer build"
build build-test
# What the include check cannot see: a declaration whose definition a higher
# layer gives. Read from the objects just built.
scripts/check-links.py build-test
phase "release build"
build build-release

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests run in a new random order every run (the seed is printed), so
# that no test comes to rely on another having run first.
export GTEST_SHUFFLE=1
phase "sanitizer tests"
ctest --test-dir build-test --output-on-failure -j "$jobs"
phase "release tests"
GTEST_REPEAT=2 ctest --test-dir build-release --output-on-failure -j "$jobs"
phase "each source on its own: the verdict"
standalone_verdict
phase "passed"
