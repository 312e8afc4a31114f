#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang-14 under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs each on a copy of its seed corpus, one after the other: the sheet (fuzz/corpus, default
# 120 s), design files (fuzz/design_corpus, 60 s), the lamination table (fuzz/laminations_corpus,
# 60 s), its CSV import (fuzz/csv_corpus, 60 s) and the steels file (fuzz/steels_corpus, 60 s). Fails on any crash, leak, timeout or broken
# property; the input that broke it is left in $BUILD/<harness>-run/artifacts.
#   fuzz/run_fuzz.sh [SECONDS [DESIGN_SECONDS [LAMINATIONS_SECONDS [CSV_SECONDS [STEELS_SECONDS]]]]]
#   fuzz/run_fuzz.sh [--time=S] [--workers=N] [--only=sheet,design,laminations,csv,steels] [--keep]
# --time=S gives every harness S seconds; --workers=N runs N processes per harness (libFuzzer's
# -fork=N: they share the corpus and the time); --keep goes on from the corpus the last run of
# that harness grew in the build dir (for long campaigns) instead of the seeds alone.
# Build dir: $EISHEET_FUZZ_BUILD, default build-fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A seconds=([sheet]=120 [design]=60 [laminations]=60 [csv]=60 [steels]=60)
harnesses=(sheet design laminations csv steels)
workers=1
keep=0
positional=0
for arg in "$@"; do
  case "$arg" in
    --time=*) for h in "${harnesses[@]}"; do seconds[$h]="${arg#--time=}"; done ;;
    --workers=*) workers="${arg#--workers=}" ;;
    --only=*) IFS=, read -r -a harnesses <<<"${arg#--only=}" ;;
    --keep) keep=1 ;;
    -*) echo "run_fuzz.sh: unknown option $arg" >&2; exit 2 ;;
    *)
      [ "$positional" -lt 5 ] || { echo "run_fuzz.sh: at most five times" >&2; exit 2; }
      order=(sheet design laminations csv steels)
      seconds[${order[$positional]}]="$arg"
      positional=$((positional + 1)) ;;
  esac
done
for h in "${harnesses[@]}"; do
  [[ -v "seconds[$h]" ]] || { echo "run_fuzz.sh: no harness \"$h\" (sheet, design, laminations, csv, steels)" >&2; exit 2; }
  [[ "${seconds[$h]}" =~ ^[0-9]+$ ]] || { echo "run_fuzz.sh: the time of $h is not whole seconds" >&2; exit 2; }
done
[[ "$workers" =~ ^[1-9][0-9]*$ ]] || { echo "run_fuzz.sh: --workers takes a whole number from 1" >&2; exit 2; }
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
cmake --build "$build" --target sheet_fuzzer sheet_replay design_file_fuzzer laminations_fuzzer csv_fuzzer steels_fuzzer

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# harness | fuzzer | seeds | dictionary | longest input | what the messages call it
declare -A fuzzer=([sheet]=sheet_fuzzer [design]=design_file_fuzzer [laminations]=laminations_fuzzer [csv]=csv_fuzzer [steels]=steels_fuzzer)
declare -A seeds=([sheet]=fuzz/corpus [design]=fuzz/design_corpus [laminations]=fuzz/laminations_corpus
                  [csv]=fuzz/csv_corpus [steels]=fuzz/steels_corpus)
declare -A dict=([sheet]=fuzz/sheet.dict [design]=fuzz/design.dict [laminations]=fuzz/laminations.dict
                 [csv]=fuzz/csv.dict [steels]=fuzz/steels.dict)
declare -A max_len=([sheet]=2048 [design]=4096 [laminations]=4096 [csv]=4096 [steels]=8192)
declare -A title=([sheet]=sheet [design]=design-file [laminations]=lamination-table [csv]="CSV import" [steels]=steels-file)

parallel=()
[ "$workers" -eq 1 ] || parallel=(-fork="$workers")
for h in "${harnesses[@]}"; do
  run="$build/$h-run"
  [ "$keep" -eq 1 ] || rm -rf "$run"
  rm -rf "$run/artifacts"
  mkdir -p "$run/corpus" "$run/artifacts"
  cp "${seeds[$h]}"/* "$run/corpus/"
  status=0
  "$build/fuzz/${fuzzer[$h]}" -max_total_time="${seconds[$h]}" -max_len="${max_len[$h]}" -timeout=10 \
    -rss_limit_mb=2048 -dict="${dict[$h]}" -print_final_stats=1 -artifact_prefix="$run/artifacts/" \
    "${parallel[@]}" "$run/corpus" || status=$?
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
    echo "${title[$h]} fuzzing failed (status $status); inputs in $run/artifacts:" >&2
    if [ "$h" = sheet ]; then
      for input in "$run/artifacts"/*; do
        [ -e "$input" ] || continue
        echo "--- $input" >&2
        "$build/fuzz/sheet_replay" "$input" >&2 || true
      done
    fi
    exit 1
  fi
  echo "${title[$h]} fuzzing passed: ${seconds[$h]} s, $workers worker(s), corpus $(ls "$run/corpus" | wc -l) inputs"
done
