#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a
# Debug build with AddressSanitizer and UBSan, and in a Release build (what
# scripts/run.sh serves; the optimiser finds faults and warnings Debug does
# not). Warnings are errors in both.
#   BRISVANE_SANITIZE=OFF      a plain Debug build in place of the sanitizers
#   BRISVANE_RELEASE_CHECK=OFF skips the Release build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_deps

sanitize="${BRISVANE_SANITIZE:-ON}"
build_dir="${BUILD_DIR:-build/test-$( [ "$sanitize" = ON ] && echo asan || echo debug )}"
release_dir="${RELEASE_BUILD_DIR:-build/test-release}"
jobs="$(nproc)"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRISVANE_SANITIZE="$sanitize" \
  -DBRISVANE_WERROR=ON -DBRISVANE_BENCH=OFF
cmake --build "$build_dir" -j "$jobs"

release="${BRISVANE_RELEASE_CHECK:-ON}"
if [ "$release" = ON ]; then
  # The benchmarks are built here too, so that they keep compiling.
  cmake -S . -B "$release_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRISVANE_SANITIZE=OFF \
    -DBRISVANE_WERROR=ON -DBRISVANE_TESTS=ON -DBRISVANE_BENCH=ON >/dev/null
  cmake --build "$release_dir" -j "$jobs"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --no-tests=error
if [ "$release" = ON ]; then
  ctest --test-dir "$release_dir" --output-on-failure -j "$jobs" --no-tests=error
fi
