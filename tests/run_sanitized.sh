#!/usr/bin/env bash
# Builds the engine and its tests (no Qt window: -DEISHEET_WINDOW=OFF) under AddressSanitizer
# and UndefinedBehaviorSanitizer and runs them with ctest; fails on any test failure or any
# sanitizer report.   tests/run_sanitized.sh        build dir: $EISHEET_ASAN_BUILD, default build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
build="${EISHEET_ASAN_BUILD:-build-asan}"

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
[ -e /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
[ -e /usr/include/benchmark/benchmark.h ] || need+=(libbenchmark-dev)
[ -e /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEISHEET_SANITIZE=ON -DEISHEET_WINDOW=OFF -DEISHEET_FUZZ=OFF -DEISHEET_BENCH=OFF
cmake --build "$build" -j"$(nproc)"

# Any sanitizer report ends the test process with a failure.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
