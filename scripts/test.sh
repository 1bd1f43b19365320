#!/usr/bin/env bash
# Installs what is missing and builds and tests the system twice:
#  - build-test/: clang with AddressSanitizer and UndefinedBehaviorSanitizer
#    (the library also carries the fuzzers' coverage hooks, so the tests and
#    the fuzz targets link the same library); every fuzz target runs briefly
#    on its seeds, every test once, in a random order (of the application
#    walks every other one: the release walks the rest);
#  - build-release/: the release users get, as scripts/run.sh builds it (g++,
#    optimised), with the tests on; every test once, in a random order of
#    its own, so that a fault only optimisation shows, or a test that leans
#    on state an earlier one left, fails in one build or the other.
# After the sanitizer build it checks that no folder needs a symbol only a
# higher one defines, and, beside the builds and the tests, that every source
# compiles on its own. A build that prints a warning fails.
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
# and link than full debug information. The optimisation level is not set
# here: QD_SANITIZE builds the library at -O1 and the tests' own code at -O0.
CC=clang CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld \
  -DQD_SANITIZE=ON -DQD_FUZZ=ON -DQD_TESTS=ON -DQD_BENCHMARKS=ON -DQD_UNITY=ON
configure_release build-release -DQD_TESTS=ON

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests run in a new random order every run (the seed is printed), so
# that no test comes to rely on another having run first.
export GTEST_SHUFFLE=1

# Work runs side by side, each piece into its own log, shown when all are
# done. Nothing waits for more than it needs:
#  - the check that every source compiles on its own (the unity builds
#    would hide a source that leans on what another source of its batch
#    includes) reads only the configured tree, so it starts now; on a fresh
#    machine it parses every source, a third of all the work, and, last in
#    the processor's queue, it takes only the cycles the builds and the
#    tests leave idle;
#  - the sanitizer tests start when their build is done, beside the
#    release build (they leave cores idle while they wait for windows and
#    timers), and the release tests when theirs is done.
pids=()
names=()
logs=()
run_beside() {
  local name=$1 log=$2
  shift 2
  "$@" > "$log" 2>&1 &
  pids+=($!)
  names+=("$name")
  logs+=("$log")
}
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT

phase "each source on its own: started beside the builds"
run_beside "each source on its own" build-test/standalone.log \
  nice -n 19 scripts/check-standalone.py build-test -j "$jobs"

phase "sanitizer build"
build build-test
# What the include check cannot see: a declaration whose definition a higher
# layer gives. Read from the objects just built.
scripts/check-links.py build-test
phase "sanitizer tests: started beside the release build"
# The application walks, the largest share of the tests, are shared between
# the two builds: each walk runs once, every other one under the sanitizers.
run_beside "sanitizer tests" build-test/tests.log \
  env QD_WALK_SHARE=1/2 ctest --test-dir build-test --output-on-failure -j "$jobs"

phase "release build"
build build-release
phase "release tests: started"
run_beside "release tests" build-release/tests.log \
  env QD_WALK_SHARE=2/2 ctest --test-dir build-release --output-on-failure -j "$jobs"

failed=()
failed_logs=()
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  phase "${names[$i]}: $([ "$status" -eq 0 ] && echo passed || echo FAILED)"
  cat "${logs[$i]}"
  [ "$status" -eq 0 ] || { failed+=("${names[$i]}"); failed_logs+=("${logs[$i]}"); }
done
trap - EXIT
if [ ${#failed[@]} -gt 0 ]; then
  phase "failed: ${failed[*]}"
  # Last, where a page that shows only the output's head and tail still
  # shows it: each failed test and the lines that say why.
  # A failed piece that is not a test run (the each-source check) says why
  # in its log's last lines: its summary and the files that failed.
  for log in "${failed_logs[@]}"; do
    case "$log" in */tests.log) ;; *) echo "--- the last lines of $log:"; tail -n 30 "$log" ;; esac
  done
  scripts/failed-tests.py "sanitizer tests=build-test/tests.log" \
    "release tests=build-release/tests.log" || true
  exit 1
fi
phase "passed"
