#!/usr/bin/env bash
# Builds the Debian packages into dist/: a release build (full optimisation, hardened, stripped,
# without tests and benchmarks) in build-release/ (or $QUELVANE_BUILD_DIR), then CPack:
#   quelvane-ornet_<version>-1_<arch>.deb   the client, its command line, menu entry and manuals
#   quelvaned-sim_<version>-1_<arch>.deb    the stand-in service and its systemd user unit
# Install them with: sudo apt-get install ./dist/*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELVANE_BUILD_DIR:-$root/build-release}"
dist="$root/dist"
bash "$root/scripts/deps.sh" package
# Extra configure options may also come from QUELVANE_CMAKE_ARGS.
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUELVANE_HARDENING=ON -DQUELVANE_BUILD_TESTS=OFF -DQUELVANE_BUILD_BENCH=OFF \
  -DCMAKE_EXE_LINKER_FLAGS_RELEASE=-s ${QUELVANE_CMAKE_ARGS:-} "$@"
cmake --build "$build" --parallel "$(nproc)"
bash "$root/scripts/check_hardening.sh" \
  "$build/quelvane_app/quelvane_ornet" "$build/quelvane_cli/quelvane" "$build/quelvaned_sim/quelvaned-sim"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB)
mkdir -p "$dist"
rm -f "$dist"/quelvane-ornet_*.deb "$dist"/quelvaned-sim_*.deb
cp "$build"/packages/*.deb "$dist/"
for deb in "$dist"/*.deb; do
  echo "== $deb"
  dpkg-deb --field "$deb" Package Version Architecture Depends
done
