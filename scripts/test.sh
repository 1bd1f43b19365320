#!/usr/bin/env bash
# Installs what is missing, checks that every source compiles on its own,
# builds everything once in build-test/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (the library also carries the fuzzers' coverage
# hooks, so the tests and the fuzz targets link the same library), runs every
# fuzz target briefly on its seeds and runs every test; after the build it
# checks that no folder needs a symbol only a higher one defines.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-layers.sh
scripts/deps.sh
jobs=$(nproc)

# One compiler cache for every clone on this machine: paths below the source
# root are hashed relative to it, and the build folder recorded in the debug
# information is left out of the hash (it only names where a build ran).
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1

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

# The unity build would hide a source that leans on what another source of
# its batch includes; the plain build would not.
scripts/check-standalone.py build-test -j "$jobs"

cmake --build build-test -j "$jobs"
# What the include check cannot see: a declaration whose definition a higher
# layer gives. Read from the objects just built.
scripts/check-links.py build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests run in a new random order every run (the seed is printed), so
# that no test comes to rely on another having run first.
GTEST_SHUFFLE=1 ctest --test-dir build-test --output-on-failure -j "$jobs"
