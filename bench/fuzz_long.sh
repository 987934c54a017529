#!/usr/bin/env bash
# The fuzz targets run long: each for SECONDS (default 1800) at once, on the committed seeds plus
# the corpus that earlier runs grew in build/fuzz/corpus/. Prints each target's execs and whether
# it found anything (in build/fuzz/findings/<name>/; its log in build/fuzz/<name>.log).
#
#   bench/fuzz_long.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
exec fuzz/run.sh "${1:-1800}"
