#!/usr/bin/env bash
# Installs what is missing, builds the program in release form and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQD_TESTS=OFF -DQD_UNITY=ON
cmake --build build
exec build/bin/quandrel "$@"
