#!/usr/bin/env bash
# Builds everything and starts the planner. Arguments go to the program; without any it opens
# the example school.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
program=build/default/app/korvintal
if [ "$#" -eq 0 ] && [ -f examples/Beispielschule.kvt ]; then
  set -- examples/Beispielschule.kvt
fi
exec "$program" "$@"
