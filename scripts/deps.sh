#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the client need, when missing.
#   scripts/deps.sh          what the build and the ordinary suite need (with the renderer of the
#                            icon's sizes and the validators of the menu entry, the AppStream
#                            metadata and the user unit)
#   scripts/deps.sh fuzz     and the clang tool chain with libFuzzer
#   scripts/deps.sh package  and what CPack needs to build the Debian packages
set -euo pipefail

packages=(
  cmake ninja-build g++ git pkg-config python3 ccache binutils lld
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qcoro-qt6-dev nlohmann-json3-dev libbenchmark-dev fonts-manrope dbus-daemon
  qt6-translations-l10n librsvg2-bin desktop-file-utils appstream systemd
)
for extra in "$@"; do
  case "$extra" in
    fuzz) packages+=(clang libclang-rt-dev) ;;
    package) packages+=(dpkg-dev file) ;;
    *) echo "deps.sh: unknown package group $extra" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
