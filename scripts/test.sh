#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kestova_install_missing
kestova_build
cd "$KESTOVA_BUILD"
# Four tests a core: many of them spend their time waiting on loopback
# servers and time-outs, not computing, and with fewer slots those waits keep
# the computing tests queued (on two cores: 34 s with four slots, 26-28 s with eight).
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(( $(nproc) * 4 ))" "$@"
