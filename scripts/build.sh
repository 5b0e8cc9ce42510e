#!/usr/bin/env bash
# Configures and builds into build/ (or $QUELVANE_BUILD_DIR): everything, or only the targets
# named in $QUELVANE_BUILD_TARGETS (and what they need).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELVANE_BUILD_DIR:-$root/build}"
bash "$root/scripts/deps.sh"
# Extra configure options may also come from QUELVANE_CMAKE_ARGS (CI sets -DQUELVANE_WERROR=ON).
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${QUELVANE_CMAKE_ARGS:-} "$@"
targets=()
# shellcheck disable=SC2206
[ -n "${QUELVANE_BUILD_TARGETS:-}" ] && targets=(--target ${QUELVANE_BUILD_TARGETS})
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
