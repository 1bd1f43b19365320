#!/usr/bin/env bash
# Installs what is missing, builds the program in release form and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
. scripts/build-env.sh
configure_release build -DQD_TESTS=OFF
cmake --build build
exec build/bin/quandrel "$@"
