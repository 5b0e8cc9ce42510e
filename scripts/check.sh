#!/usr/bin/env bash
# Checks beyond the ordinary suite, each in a build directory of its own beside build/:
#   scripts/check.sh sanitize         the whole suite under AddressSanitizer, UndefinedBehaviorSanitizer
#                                     and LeakSanitizer (build-asan/)
#   scripts/check.sh tsan             the transport, pipe and stand-in service tests under
#                                     ThreadSanitizer (build-tsan/)
#   scripts/check.sh fuzz [SECONDS]   every fuzz target under libFuzzer, SECONDS each (default 60),
#                                     built with clang (build-fuzz/); new crashes land in
#                                     build-fuzz/findings/<target>/
# Reports of libraries we do not build are suppressed in tests/sanitizers/*.supp, one reason a line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
supp="$root/tests/sanitizers"
jobs="$(nproc)"

configure_and_build() { # build-dir, then cmake options; QUELVANE_CHECK_TARGETS limits what is built
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELVANE_BUILD_BENCH=OFF "$@"
  # shellcheck disable=SC2086
  cmake --build "$dir" --parallel "$jobs" ${QUELVANE_CHECK_TARGETS:+--target $QUELVANE_CHECK_TARGETS}
}

case "$mode" in
  sanitize)
    bash "$root/scripts/deps.sh"
    dir="${QUELVANE_BUILD_DIR:-$root/build-asan}"
    configure_and_build "$dir" -DQUELVANE_SANITIZE=address
    export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=0"
    export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"
    export QT_QPA_PLATFORM=offscreen
    cd "$dir" && ctest --output-on-failure --timeout 600 -j "$jobs"
    ;;
  tsan)
    bash "$root/scripts/deps.sh"
    dir="${QUELVANE_BUILD_DIR:-$root/build-tsan}"
    tests='^(tst_transport|tst_pipe_worker_exit|sim_.*_tests|tst_envelope_reader|tst_rpc_client|tst_logging)$'
    QUELVANE_CHECK_TARGETS="runtime_tests pipe_exit_probe sim_tests rpc_client_tests quelvaned-sim" \
      configure_and_build "$dir" -DQUELVANE_SANITIZE=thread
    # Qt, Qt Test and the C library are not built with the checker: calls they make into it (their
    # own locking, QtTest's watchdog, tzset) are left out, ours are all checked. Tests that start
    # the stand-in service as a process fork from a process with threads; the child only execs.
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:die_after_fork=0:suppressions=$supp/tsan.supp"
    export QT_QPA_PLATFORM=offscreen
    cd "$dir" && ctest --output-on-failure --timeout 600 -j "$jobs" -R "$tests"
    ;;
  fuzz)
    seconds="${2:-60}"
    bash "$root/scripts/deps.sh" fuzz
    dir="${QUELVANE_BUILD_DIR:-$root/build-fuzz}"
    CC=clang CXX=clang++ QUELVANE_CHECK_TARGETS=fuzz_targets \
      configure_and_build "$dir" -DQUELVANE_FUZZ=ON -DQUELVANE_HARDENING=OFF
    export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    status=0
    for target in fuzz_wire_stream fuzz_envelope fuzz_responses fuzz_dest_filter fuzz_map_document; do
      work="$dir/corpus/$target" findings="$dir/findings/$target"
      mkdir -p "$work" "$findings"
      echo "== $target: $seconds s"
      # New inputs go to the scratch corpus; the committed seeds are only read.
      if ! "$dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
              -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$root/tests/fuzz/corpus/$target"; then
        echo "$target FAILED: the crashing input is in $findings; copy it to tests/fuzz/corpus/$target/" >&2
        status=1
      fi
    done
    exit "$status"
    ;;
  *)
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
    ;;
esac
