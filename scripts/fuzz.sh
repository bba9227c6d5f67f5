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
build/fuzz/fuzz/fuzz_plandatei -max_total_time="$seconds" -max_len=16384 -timeout=10 \
  -artifact_prefix=build/fuzz/funde/ -print_final_stats=1 "$corpus"
