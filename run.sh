#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts Lumidex.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target lumidex -j "$(nproc)"
exec build/release/lumidex "$@"
