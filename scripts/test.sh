#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs
# every test. Set BRISVANE_SANITIZE=OFF for a quicker plain Debug build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_deps

sanitize="${BRISVANE_SANITIZE:-ON}"
build_dir="${BUILD_DIR:-build/test-$( [ "$sanitize" = ON ] && echo asan || echo debug )}"
jobs="$(nproc)"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRISVANE_SANITIZE="$sanitize" \
  -DBRISVANE_BENCH=OFF
cmake --build "$build_dir" -j "$jobs"

# The optimised build (what scripts/run.sh serves, and the benchmarks) must
# compile too: the optimiser brings warnings of its own.
if [ "${BRISVANE_RELEASE_CHECK:-ON}" = ON ]; then
  cmake -S . -B build/release-check -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVANE_TESTS=OFF \
    -DBRISVANE_BENCH=ON >/dev/null
  cmake --build build/release-check -j "$jobs"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --no-tests=error
