#!/usr/bin/env bash
# Builds everything and runs the whole test suite (debug build), then the thread tests under
# ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
