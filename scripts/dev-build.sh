#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Development helper: builds under a machine-wide lock so that parallel work on
# this two-core machine never runs two builds at once. Arguments go to cmake --build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
exec flock /tmp/kestova-build.lock bash -c '
    [ -f "$0/build.ninja" ] || cmake -S "$1" -B "$0" -G Ninja >/dev/null
    shift; cmake --build "$@"
' "$KESTOVA_BUILD" "$KESTOVA_ROOT" "$KESTOVA_BUILD" "$@"
