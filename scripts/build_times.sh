#!/usr/bin/env bash
# Measures the build as a newcomer meets it: a clean build directory and an empty compiler cache.
# Prints wall time, CPU seconds (user + system of every compiler and linker) and the ten slowest
# steps, first for what `scripts/run.sh` builds (the client and the stand-in), then for the rest of
# everything `scripts/test.sh` builds, and the sum.
#   scripts/build_times.sh [BUILD_DIR]     (default: a temporary directory, removed afterwards)
# Packages must be installed already (scripts/deps.sh); the figures are for this machine's cores.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d /tmp/quelvane-build-times-XXXXXX)"
build="${1:-$scratch/build}"
trap 'rm -rf "$scratch"' EXIT
rm -rf "$build"
export CCACHE_DIR="$scratch/ccache" # empty: every unit is compiled
mkdir -p "$CCACHE_DIR"

# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUELVANE_CMAKE_ARGS:-} >/dev/null

sum() { awk 'BEGIN { t = 0; for (i = 1; i < ARGC; i++) t += ARGV[i]; printf "%.2f", t }' "$@"; }

# Builds the named targets (none: all) and prints the figures of that stage.
stage() {
  local name="$1"
  shift
  local before steps
  before=$({ wc -l <"$build/.ninja_log"; } 2>/dev/null || echo 1)
  local TIMEFORMAT='%R %U %S'
  local times
  times=$({ time ninja -C "$build" -j "$(nproc)" "$@" >/dev/null; } 2>&1 | tail -1)
  read -r wall user system <<<"$times"
  steps=$(($(wc -l <"$build/.ninja_log") - before))
  awk -v n="$name" -v s="$steps" -v w="$wall" -v c="$(sum "$user" "$system")" \
    'BEGIN { printf "\n== %s: %d steps, wall %.0f s (%.1f min), CPU %.0f s\n", n, s, w, w / 60, c }' 
  echo "slowest steps (seconds, output):"
  # .ninja_log: start ms, end ms, mtime, output, hash; only the lines this stage added. A step
  # with several outputs has a line for each: the first one names it. sed, unlike head, reads to
  # the end, so that sort never writes into a closed pipe (which would end the script).
  tail -n "$steps" "$build/.ninja_log" |
    awk -F'\t' '!seen[$1 FS $2]++ { printf "%7.1f  %s\n", ($2 - $1) / 1000, $4 }' | sort -rn | sed -n '1,10p'
  total_wall=$(sum "${total_wall:-0}" "$wall")
  total_cpu=$(sum "${total_cpu:-0}" "$user" "$system")
}

stage "client and stand-in (scripts/run.sh)" quelvane_ornet quelvaned-sim
stage "the rest of everything (scripts/test.sh)"
awk -v w="$total_wall" -v c="$total_cpu" -v n="$(nproc)" \
  'BEGIN { printf "\n== everything: wall %.0f s (%.1f min), CPU %.0f s on %d cores\n", w, w / 60, c, n }' 
