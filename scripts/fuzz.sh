#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang with libFuzzer) and runs the plan file loader's target
# for a bounded time, seeded with the golden plan files. Fails on any crash, sanitizer report or leak.
# Usage: scripts/fuzz.sh [seconds, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=build/fuzz/corpus/plandatei
mkdir -p "$corpus" build/fuzz/funde
cp tests/model/data/*.kvt "$corpus"/
log=build/fuzz/fuzz_plandatei.log
# The fuzzer's running output goes to a log; it is shown only when the run fails.
if ! build/fuzz/fuzz/fuzz_plandatei -max_total_time="$seconds" -max_len=16384 -timeout=10 \
     -artifact_prefix=build/fuzz/funde/ -print_final_stats=1 "$corpus" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "Der Fuzz-Lauf des Dateiladers ist gescheitert; Funde in build/fuzz/funde/." >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
