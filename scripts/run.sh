#!/usr/bin/env bash
# Installs what is missing, builds the client, its command line and the stand-in service (not the
# tests), starts the stand-in unless one already serves the pipe directory, then starts the client.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELVANE_BUILD_DIR:-$root/build}"
QUELVANE_BUILD_TARGETS="quelvane_ornet quelvaned-sim quelvane" bash "$root/scripts/build.sh"

sim="$build/quelvaned_sim/quelvaned-sim"
if [ -x "$sim" ] && ! "$sim" ctl ping >/dev/null 2>&1; then
  # The service outlives the client, as the real one does; its log stays with the user.
  logdir="${XDG_STATE_HOME:-$HOME/.local/state}/quelvaned-sim"
  mkdir -p "$logdir" && chmod 700 "$logdir"
  # Extra options for the service, for example QUELVANE_SIM_ARGS="--start-delay-ms 3000".
  # shellcheck disable=SC2086
  nohup "$sim" ${QUELVANE_SIM_ARGS:-} >"$logdir/quelvaned-sim.log" 2>&1 </dev/null &
  for _ in $(seq 50); do "$sim" ctl ping >/dev/null 2>&1 && break; sleep 0.1; done
  "$sim" ctl ping >/dev/null 2>&1 || echo "quelvaned-sim did not start; see $logdir/quelvaned-sim.log" >&2
fi
exec "$build/quelvane_app/quelvane_ornet" "$@"
