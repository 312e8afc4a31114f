#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the engine, the batch mode,
# the window (offscreen Qt) and printing through a private CUPS server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
tests/cups/with_cups.sh --install
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-test -j"$(nproc)"
cd build-test
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
