#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang (address and undefined
# behaviour sanitizers on) in build-fuzz and runs each on its committed corpus
# for a short while. Crashes are written to build-fuzz/findings/<target>/.
#
#   scripts/fuzz.sh                 # every target, 60 s each
#   FUZZ_SECONDS=300 scripts/fuzz.sh query rdap
# The seeds alone run in every AddressSanitizer build as tests labelled
# "untrusted" (scripts/sanitize.sh untrusted, which CI runs).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$(dirname "${BASH_SOURCE[0]}")/build-lock.sh"

seconds="${FUZZ_SECONDS:-60}"
build="${KESTOVA_FUZZ_BUILD:-$KESTOVA_ROOT/build-fuzz}"
targets=("$@")
# Every target has a corpus folder of its own (tests/fuzz/CMakeLists.txt).
if [ ${#targets[@]} -eq 0 ]; then
    for corpus in "$KESTOVA_ROOT"/tests/fuzz/corpus/*/; do
        targets+=("$(basename "$corpus")")
    done
fi

kestova_packages+=(clang libclang-rt-14-dev)
kestova_install_missing

kestova_locked bash -c '
    set -e
    [ -f "$0/build.ninja" ] || CC=clang CXX=clang++ cmake -S "$1" -B "$0" -G Ninja \
        -DKESTOVA_FUZZ=ON -DKESTOVA_BUILD_TESTS=OFF -DKESTOVA_BUILD_BENCH=OFF >/dev/null
    shift
    cmake --build "$0" --parallel "$(nproc)" --target "$@"
' "$build" "$KESTOVA_ROOT" $(printf 'fuzz_%s ' "${targets[@]}")

export QT_QPA_PLATFORM=offscreen
# Qt keeps some allocations for the life of the process on purpose.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=()
for t in "${targets[@]}"; do
    work="$build/corpus/$t"       # what the run learns; the committed corpus stays as it is
    findings="$build/findings/$t"
    mkdir -p "$work" "$findings"
    echo "== fuzz_$t: ${seconds} s"
    if ! "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
            "$work" "$KESTOVA_ROOT/tests/fuzz/corpus/$t" >"$build/fuzz_$t.log" 2>&1; then
        failed+=("$t")
        tail -n 60 "$build/fuzz_$t.log"
    else
        grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz_$t.log" | tr '\n' ' '
        echo
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz targets that failed: ${failed[*]} (inputs in $build/findings)"
    exit 1
fi
echo "every fuzz target ran ${seconds} s without a finding"
