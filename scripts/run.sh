#!/usr/bin/env bash
# Installs what is missing, builds eisheet and opens the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DEISHEET_TESTS=OFF -DEISHEET_BENCH=OFF
cmake --build build -j"$(nproc)" --target eisheet
exec build/eisheet "$@"
