#!/usr/bin/env bash
# Fails when a file of the plain layers includes a Qt header.
top=${1:?project folder}
hits=$(grep -rn -E '#[[:space:]]*include[[:space:]]*<Q' \
  "$top/containers" "$top/model" "$top/methods" "$top/platform/core" "$top/ui/layout" 2>/dev/null)
if [ -n "$hits" ]; then
  echo "Qt included in a plain layer:"
  echo "$hits"
  exit 1
fi
echo "no Qt in containers, model, methods, platform/core, ui/layout"
