#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in service unless one already serves
# the pipe directory, then starts the client.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"

sim="$build/quelvaned_sim/quelvaned-sim"
if [ -x "$sim" ]; then
  if ! "$sim" ctl ping >/dev/null 2>&1; then
    "$sim" >"${TMPDIR:-/tmp}/quelvaned-sim.log" 2>&1 &
    for _ in $(seq 50); do "$sim" ctl ping >/dev/null 2>&1 && break; sleep 0.1; done
  fi
fi
exec "$build/quelvane_app/quelvane_ornet" "$@"
