#!/usr/bin/env bash
# Builds the sheet and design-file fuzzers with clang-14 under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the sheet fuzzer on a copy of fuzz/corpus for SECONDS
# (default 120), then the design-file fuzzer on a copy of fuzz/design_corpus for DESIGN_SECONDS
# (default 60), then the lamination-table fuzzer on a copy of fuzz/laminations_corpus for
# LAMINATIONS_SECONDS (default 60). Fails on any crash, leak, timeout or broken property; the input that broke it is
# left in $BUILD/fuzz-run/artifacts (or design-run/artifacts).
#   fuzz/run_fuzz.sh [SECONDS [DESIGN_SECONDS [LAMINATIONS_SECONDS]]]   build dir: $EISHEET_FUZZ_BUILD, default build-fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
design_seconds="${2:-60}"
laminations_seconds="${3:-60}"
build="${EISHEET_FUZZ_BUILD:-build-fuzz}"

need=()
command -v clang++-14 >/dev/null || need+=(clang-14)
compgen -G "/usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null || need+=(libclang-rt-14-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DEISHEET_FUZZ=ON -DEISHEET_SANITIZE=ON -DEISHEET_WINDOW=OFF -DEISHEET_TESTS=OFF -DEISHEET_BENCH=OFF
cmake --build "$build" --target sheet_fuzzer sheet_replay design_file_fuzzer laminations_fuzzer

run="$build/fuzz-run"
rm -rf "$run"
mkdir -p "$run/corpus" "$run/artifacts"
cp fuzz/corpus/* "$run/corpus/"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
"$build/fuzz/sheet_fuzzer" -max_total_time="$seconds" -max_len=2048 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/sheet.dict -print_final_stats=1 -artifact_prefix="$run/artifacts/" "$run/corpus" || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
  echo "fuzzing failed (status $status); inputs in $run/artifacts:" >&2
  for input in "$run/artifacts"/*; do
    [ -e "$input" ] || continue
    echo "--- $input" >&2
    "$build/fuzz/sheet_replay" "$input" >&2 || true
  done
  exit 1
fi
echo "sheet fuzzing passed: $seconds s, corpus $(ls "$run/corpus" | wc -l) inputs"

design="$build/design-run"
rm -rf "$design"
mkdir -p "$design/corpus" "$design/artifacts"
cp fuzz/design_corpus/* "$design/corpus/"
status=0
"$build/fuzz/design_file_fuzzer" -max_total_time="$design_seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/design.dict -print_final_stats=1 -artifact_prefix="$design/artifacts/" "$design/corpus" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$design/artifacts")" ]; then
  echo "design-file fuzzing failed (status $status); inputs in $design/artifacts" >&2
  exit 1
fi
echo "design-file fuzzing passed: $design_seconds s, corpus $(ls "$design/corpus" | wc -l) inputs"

laminations="$build/laminations-run"
rm -rf "$laminations"
mkdir -p "$laminations/corpus" "$laminations/artifacts"
cp fuzz/laminations_corpus/* "$laminations/corpus/"
status=0
"$build/fuzz/laminations_fuzzer" -max_total_time="$laminations_seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/laminations.dict -print_final_stats=1 -artifact_prefix="$laminations/artifacts/" "$laminations/corpus" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$laminations/artifacts")" ]; then
  echo "lamination-table fuzzing failed (status $status); inputs in $laminations/artifacts" >&2
  exit 1
fi
echo "lamination-table fuzzing passed: $laminations_seconds s, corpus $(ls "$laminations/corpus" | wc -l) inputs"

# The steels-file fuzzer on a copy of fuzz/steels_corpus for $EISHEET_FUZZ_STEELS_SECONDS
# (default 60).
steels_seconds="${EISHEET_FUZZ_STEELS_SECONDS:-60}"
cmake --build "$build" --target steels_fuzzer
steels="$build/steels-run"
rm -rf "$steels"
mkdir -p "$steels/corpus" "$steels/artifacts"
cp fuzz/steels_corpus/* "$steels/corpus/"
status=0
"$build/fuzz/steels_fuzzer" -max_total_time="$steels_seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/steels.dict -print_final_stats=1 -artifact_prefix="$steels/artifacts/" "$steels/corpus" || status=$?
if [ "$status" -ne 0 ] || [ -n "$(ls -A "$steels/artifacts")" ]; then
  echo "steels-file fuzzing failed (status $status); inputs in $steels/artifacts" >&2
  exit 1
fi
echo "steels-file fuzzing passed: $steels_seconds s, corpus $(ls "$steels/corpus" | wc -l) inputs"
