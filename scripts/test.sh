#!/usr/bin/env bash
# Installs what is missing, checks that every source compiles on its own,
# builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every fuzz target briefly on its seeds
# (a clang build of its own in build-fuzz/) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON -DQD_TESTS=ON -DQD_BENCHMARKS=ON -DQD_UNITY=ON
# The unity build would hide a source that leans on what another source of
# its batch includes; the plain build would not.
scripts/check-standalone.py build-test -j "$jobs"
cmake --build build-test -j "$jobs"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQD_SANITIZE=ON -DQD_FUZZ=ON \
  -DQD_TESTS=OFF -DQD_UNITY=ON
cmake --build build-fuzz -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
# In a new random order every run (the seed is printed), so that no test
# comes to rely on another having run first.
GTEST_SHUFFLE=1 ctest --test-dir build-test --output-on-failure -j "$jobs"
