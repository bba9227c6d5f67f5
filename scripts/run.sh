#!/usr/bin/env bash
# Builds everything and starts the planner. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
program=build/default/app/korvintal
if [ -x "$program" ]; then
  exec "$program" "$@"
fi
echo "Gebaut ist alles, was es bisher gibt. Gestartet wird später das Programm $program."
