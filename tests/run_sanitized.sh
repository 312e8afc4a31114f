#!/usr/bin/env bash
# Builds everything with its tests under AddressSanitizer and UndefinedBehaviorSanitizer and
# runs the whole suite (engine, batch, window offscreen, CUPS printing) with ctest; fails on any
# test failure or sanitizer report.   tests/run_sanitized.sh    build dir: $EISHEET_ASAN_BUILD,
# default build-asan
set -euo pipefail
cd "$(dirname "$0")/.."
build="${EISHEET_ASAN_BUILD:-build-asan}"

scripts/install-deps.sh test
tests/cups/with_cups.sh --install

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DEISHEET_SANITIZE=ON -DEISHEET_FUZZ=OFF -DEISHEET_BENCH=OFF
cmake --build "$build" -j"$(nproc)"

# Any sanitizer report ends the test process with a failure; leaks inside system libraries that
# the program cannot free are listed in lsan.supp. intercept_tls_get_addr=0: the leak check of
# GCC 12's sanitizers reads a garbage entry of glibc 2.36's dynamic thread-local storage after
# some dlopen()ed libraries have used theirs, and stops with "Tracer caught signal 11" (seen
# in `eisheet --lang=en --pdf=` to a folder that does not exist, and in a test that loads the
# print module); without tracking __tls_get_addr it scans no dynamic thread-local storage.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j"$(nproc)"
