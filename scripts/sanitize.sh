#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sanitizer runs of the test suite, each in a build directory of its own:
#   address    AddressSanitizer + UndefinedBehaviorSanitizer, every test (build-asan)
#   untrusted  the same, only the tests labelled "untrusted": those that feed
#              the code what servers send (build-asan; what CI has time for)
#   thread     ThreadSanitizer, the tests labelled "threaded" (build-tsan)
#
#   scripts/sanitize.sh                # address and thread
#   scripts/sanitize.sh address        # one of them; extra arguments go to ctest
#   scripts/sanitize.sh thread -R tst_transport
# A test that runs kestova-whois forks a threaded process: ThreadSanitizer is
# told to let the child run (it execs at once).
# Builds take the machine-wide build lock, so they never overlap another build
# (unless the caller holds it already: see build-lock.sh).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/build-lock.sh"

kestova_install_missing

kind="${1:-both}"
[ $# -gt 0 ] && shift
case "$kind" in address|untrusted|thread|both) ;; *) echo "usage: $0 [address|untrusted|thread|both] [ctest arguments]" >&2; exit 2 ;; esac

# Builds the given targets (all when none) of one sanitizer build directory.
sanitized_build() {
    local dir="$1" sanitizers="$2"
    shift 2
    kestova_locked bash -c '
        set -e
        # Configured every time so that the list of tests is current. -O1: the
        # slowest tests take minutes unoptimised under a sanitizer, and -O2
        # more than doubles the compile time of AddressSanitizer. -g1: line
        # tables, all a sanitizer report needs, at a fraction of full debug info.
        cmake -S "$1" -B "$0" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
            -DKESTOVA_SANITIZE="$2" -DKESTOVA_BUILD_BENCH=OFF >/dev/null
        dir="$0"; shift 2
        cmake --build "$dir" --parallel "$(nproc)" "$@"
    ' "$dir" "$KESTOVA_ROOT" "$sanitizers" "$@"
}

# Builds, in a sanitizer build directory, only what the tests with a label
# need: the core first, so that the list of tests is current, then their targets.
labelled_build() {
    local dir="$1" sanitizers="$2" label="$3"
    sanitized_build "$dir" "$sanitizers" --target kestova_core
    local targets
    targets=$(cd "$dir" && ctest -N -L "$label" | sed -n 's/^ *Test *#[0-9]*: //p')
    sanitized_build "$dir" "$sanitizers" $(printf -- '--target %s ' $targets)
}

address_ctest() {
    # Qt keeps some allocations for the life of the process on purpose, and
    # its own libraries are not instrumented: leaks are not reported.
    (cd "$1" && shift && ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@")
}

run_address() {
    local dir="$KESTOVA_ROOT/build-asan"
    sanitized_build "$dir" address,undefined
    address_ctest "$dir" "$@"
}

run_untrusted() {
    local dir="$KESTOVA_ROOT/build-asan"
    labelled_build "$dir" address,undefined untrusted
    address_ctest "$dir" -L untrusted "$@"
}

run_thread() {
    local dir="$KESTOVA_ROOT/build-tsan"
    labelled_build "$dir" thread threaded
    (cd "$dir" && TSAN_OPTIONS="ignore_noninstrumented_modules=1 halt_on_error=1 die_after_fork=0" \
        QT_QPA_PLATFORM=offscreen ctest -L threaded --output-on-failure --parallel "$(nproc)" "$@")
}

case "$kind" in
address) run_address "$@" ;;
untrusted) run_untrusted "$@" ;;
thread) run_thread "$@" ;;
both) run_address "$@"; run_thread "$@" ;;
esac
