#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Kestova Pro.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

kestova_install_missing
kestova_build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: run it under a virtual X server with 'xvfb-run -a scripts/run.sh'." >&2
    exit 1
fi
exec "$KESTOVA_BUILD/src/app/kestovapro" "$@"
