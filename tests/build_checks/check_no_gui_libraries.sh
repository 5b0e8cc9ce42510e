#!/usr/bin/env bash
# Fails when the program in $1 needs Qt's GUI or widget libraries; then runs it with the
# arguments that follow, which must succeed.
set -euo pipefail
program="$1"
needed="$(readelf -d "$program" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p')"
if grep -E '^libQt6(Widgets|Gui|Svg|OpenGL)' <<<"$needed"; then
  echo "$program needs the window side's libraries above" >&2
  exit 1
fi
"$program" "${@:2}"
echo "$program links no GUI library"
