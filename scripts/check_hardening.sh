#!/usr/bin/env bash
# Checks that each given ELF executable was built hardened: position independent, full RELRO,
# a non-executable stack, stack canaries and fortified library calls.
set -euo pipefail
status=0
fail() { echo "$1: $2" >&2; status=1; ok=0; }
for exe in "$@"; do
  ok=1
  header="$(readelf -h -W "$exe")"
  segments="$(readelf -l -W "$exe")"
  dynamic="$(readelf -d -W "$exe")"
  symbols="$(readelf --dyn-syms -W "$exe")"
  grep -q 'Type:[[:space:]]*DYN' <<<"$header" || fail "$exe" "not a position-independent executable"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$exe" "no RELRO segment"
  grep -Eq '\(BIND_NOW\)|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "$exe" "RELRO is partial (no BIND_NOW)"
  grep -E 'GNU_STACK' <<<"$segments" | grep -q 'RWE' && fail "$exe" "executable stack"
  grep -q '__stack_chk_fail' <<<"$symbols" || fail "$exe" "no stack canaries"
  grep -Eq '__[a-z0-9_]+_chk(@|[[:space:]]|$)' <<<"$symbols" || fail "$exe" "no fortified library calls"
  [ "$ok" -eq 1 ] && echo "$exe: PIE, full RELRO, NX stack, canaries, fortified calls"
done
[ $# -gt 0 ] || { echo "usage: $0 EXECUTABLE..." >&2; exit 2; }
exit "$status"
