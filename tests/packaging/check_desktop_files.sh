#!/usr/bin/env bash
# Checks of what an install lays out beside the programs. One mode a run:
#   desktop FILE APP_ID                        the menu entry: desktop-file-validate, the icon and
#                                              window class it names, its texts in each language
#   metainfo FILE APP_ID VERSION SCREENSHOTS   the AppStream metadata: appstreamcli validate
#                                              --no-net, its id and release, and each screenshot
#                                              it names is one of SCREENSHOTS (docs/screenshots)
#   unit FILE INSTALLED_PROGRAM BUILT_PROGRAM  the user unit: it starts INSTALLED_PROGRAM, and
#                                              systemd-analyze verify passes when that program is
#                                              the build tree's (nothing is installed)
#   install BUILD_DIR PREFIX                   installs the build into PREFIX, afresh
#   installed PREFIX APP_ID VERSION            PREFIX holds exactly the installed files, and the
#                                              installed programs run
# A validator that is missing or cannot run here ends the check with status 77 (skipped) and
# says why.
set -euo pipefail
mode="${1:-}"
shift || true
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
skip() { echo "SKIPPED: $*" >&2; exit 77; }
need() { command -v "$1" >/dev/null || skip "$1 is not installed (Debian package $2; scripts/deps.sh installs it)"; }

case "$mode" in
  desktop)
    file="$1" id="$2"
    need desktop-file-validate desktop-file-utils
    # Hints are advice; errors and warnings fail.
    report="$(desktop-file-validate "$file" 2>&1 | grep -v ': hint: ' || true)"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
    grep -qx "Icon=$id" "$file" || fail "the entry's icon is not $id"
    # The window's class is the application's name (Qt's X11 WM_CLASS).
    grep -qx "StartupWMClass=Quelvane Ornet" "$file" || fail "StartupWMClass is not the window's class"
    grep -qx "Exec=quelvane-ornet" "$file" || fail "Exec is not the installed client"
    for key in GenericName Comment Keywords; do
      for language in de es fr it; do
        grep -q "^$key\[$language\]=." "$file" || fail "no $key[$language]"
      done
    done
    ;;
  metainfo)
    file="$1" id="$2" version="$3" screenshots="$4"
    need appstreamcli appstream
    appstreamcli validate --no-net "$file" || fail "appstreamcli validate"
    grep -q "<id>$id</id>" "$file" || fail "the component id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" || fail "no launchable $id.desktop"
    grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$file" || fail "no release $version"
    grep -q '<content_rating type="oars-1.1"' "$file" || fail "no OARS content rating"
    count=0
    while read -r image; do
      count=$((count + 1))
      [ -f "$screenshots/$(basename "$image")" ] || fail "screenshot $image is not in $screenshots"
    done < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$file")
    [ "$count" -gt 0 ] || fail "no screenshots"
    ;;
  unit)
    file="$1" installed="$2" built="$3"
    grep -qx "ExecStart=$installed" "$file" || fail "ExecStart is not $installed"
    grep -qx 'Environment=QUELVANE_PIPE_DIR=%t/quelvane' "$file" ||
      fail "the pipes are not in the user's runtime directory, where the client looks"
    [ "$status" -eq 0 ] || exit "$status"
    need systemd-analyze systemd
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    sed "s|^ExecStart=$installed|ExecStart=$built|" "$file" >"$scratch/$(basename "$file")"
    # A user manager's verifier needs a runtime directory; the check's own when there is none.
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
      mkdir -m 700 "$scratch/runtime"
      export XDG_RUNTIME_DIR="$scratch/runtime"
    fi
    if ! report="$(systemd-analyze --user --man=no verify "$scratch/$(basename "$file")" 2>&1)"; then
      grep -q 'Failed to initialize manager' <<<"$report" && skip "systemd-analyze cannot run here: $report"
      fail "systemd-analyze verify: $report"
    elif [ -n "$report" ]; then
      fail "systemd-analyze verify: $report" # unknown keys and the like are only warned about
    fi
    ;;
  install)
    build="$1" prefix="$2"
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    ;;
  installed)
    prefix="$1" id="$2" version="$3"
    expected=(
      bin/quelvane bin/quelvane-ornet bin/quelvaned-sim
      lib/systemd/user/quelvaned-sim.service
      share/applications/"$id".desktop
      share/metainfo/"$id".metainfo.xml
      share/icons/hicolor/scalable/apps/"$id".svg
      share/man/man1/quelvane-ornet.1.gz share/man/man1/quelvane.1.gz share/man/man1/quelvaned-sim.1.gz
    )
    sizes=(16 22 24 32 48 64 128 256 512)
    for size in "${sizes[@]}"; do
      expected+=(share/icons/hicolor/"${size}x${size}"/apps/"$id".png)
    done
    actual="$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)"
    wanted="$(printf '%s\n' "${expected[@]}" | sort)"
    [ "$actual" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$actual") || true)"
    for size in "${sizes[@]}"; do
      png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
      [ -f "$png" ] || continue
      # The PNG header: width and height as 32-bit big-endian numbers at bytes 16 and 20.
      read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
      [ "$width $height" = "$size $size" ] || fail "$png is ${width}x$height"
    done
    for page in quelvane-ornet quelvane quelvaned-sim; do
      gzip -t "$prefix/share/man/man1/$page.1.gz" 2>/dev/null || fail "$page.1.gz is no gzip file"
      zcat "$prefix/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^\.SH NAME" || fail "$page.1 is no manual page"
    done
    for program in quelvane-ornet quelvane quelvaned-sim; do
      exe="$prefix/bin/$program"
      [ -x "$exe" ] || { fail "$program is not executable"; continue; }
      # Installed programs find their libraries in the system, never in a build tree.
      readelf -d "$exe" | grep -Eq '\((RPATH|RUNPATH)\)' && fail "$program carries a library search path"
    done
    "$prefix/bin/quelvane-ornet" --version | grep -q "^Quelvane Ornet $version " || fail "quelvane-ornet --version"
    "$prefix/bin/quelvane" --version | grep -q "^quelvane $version " || fail "quelvane --version"
    "$prefix/bin/quelvaned-sim" --help | grep -q "^Usage: quelvaned-sim" || fail "quelvaned-sim --help"
    ;;
  *)
    sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
[ "$status" -eq 0 ] && echo "$mode: ok"
exit "$status"
