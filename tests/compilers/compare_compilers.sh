#!/usr/bin/env bash
# Builds the batch-only executable with g++ and with clang++-14 and runs both on every fixture
# and on COUNT (default 3000) generated sheets with two faulty texts; fails when the two builds
# differ in any output or exit status (the date masked).
#   tests/compilers/compare_compilers.sh [COUNT]
#   build dirs: $EISHEET_GCC_BUILD, default build-gcc; $EISHEET_CLANG_BUILD, default build-clang
set -euo pipefail
cd "$(dirname "$0")/../.."
count="${1:-3000}"
gcc_build="${EISHEET_GCC_BUILD:-build-gcc}"
clang_build="${EISHEET_CLANG_BUILD:-build-clang}"

scripts/install-deps.sh run
need=()
command -v clang++-14 >/dev/null || need+=(clang-14)
command -v ninja >/dev/null || need+=(ninja-build)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${need[@]}"
fi

build() {  # build DIR COMPILER
  cmake -S . -B "$1" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$2" \
    -DEISHEET_WINDOW=OFF -DEISHEET_TESTS=OFF -DEISHEET_BENCH=OFF >/dev/null
  cmake --build "$1" --target eisheet -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"
}
build "$gcc_build" g++
build "$clang_build" clang++-14

tests/compilers/two_fault_steps.py "$count" |
  tests/compilers/compare_runs.py "$gcc_build/eisheet" "$clang_build/eisheet" tests/fixtures/*.steps -
