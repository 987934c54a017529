#!/usr/bin/env bash
# Builds the fuzz targets (clang, fuzz preset) and runs each for SECONDS on its seed corpus in
# fuzz/corpus/<name>/, all at once, one core each. What they find is written to
# build/fuzz/findings/<name>/ and fails the run; new corpus entries stay in build/fuzz/corpus/.
# The committed corpus is only read.
#
#   fuzz/run.sh [SECONDS]      (default 20; CI runs this)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
bin=build/fuzz/fuzz
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  [ -x "$bin/${name}_fuzzer" ] || { echo "fuzz: no target for corpus $name" >&2; exit 1; }
  work=build/fuzz/corpus/$name
  findings=build/fuzz/findings/$name
  mkdir -p "$work" "$findings"
  "$bin/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$seeds" >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then verdict=ok; else verdict=FOUND; status=1; fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build/fuzz/$name.log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "build/fuzz/$name.log" | tail -1)
  printf 'fuzz: %-16s %-5s %10s execs in %ss (%s/s), corpus %s\n' "$name" "$verdict" "${execs:-?}" \
    "$seconds" "${rate:-?}" "$(ls "build/fuzz/corpus/$name" | wc -l)"
  if [ "$verdict" = FOUND ]; then
    grep -E "ERROR|SUMMARY|^[a-z -]+: " "build/fuzz/$name.log" | head -20 >&2
    ls "build/fuzz/findings/$name" >&2
  fi
done
exit $status
