#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the README and the AppStream metadata: builds the
# window harness, starts it on a 1280 x 900 Xvfb screen against loopback fake
# servers, runs a query and saves PNGs of the window with its answer, of its
# facts card, of the synopsis, of the preferences, of the Watch List window
# and of the window and the card in a dark palette.
# Usage: scripts/screenshot.sh [FOLDER]   (default docs/screenshots)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$(realpath -m "${1:-$KESTOVA_ROOT/docs/screenshots}")"
kestova_install_missing
"$KESTOVA_ROOT/scripts/dev-build.sh" --target kestova_window_harness
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x900x24" \
    "$KESTOVA_BUILD/tests/app/kestova_window_harness" pictures "$folder"
