#!/usr/bin/env bash
# Builds everything and starts the planner. Arguments go to the program; without any it opens
# the example school.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
program=build/default/app/korvintal
if [ -x "$program" ]; then
  # Without arguments the planner opens the example school.
  if [ "$#" -eq 0 ] && [ -f examples/Beispielschule.kvt ]; then
    set -- examples/Beispielschule.kvt
  fi
  exec "$program" "$@"
fi
echo "Gebaut ist alles, was es bisher gibt. Gestartet wird später das Programm $program."
