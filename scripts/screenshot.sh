#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the README and the AppStream metadata: builds the
# window harness, starts it on a 1280 x 900 Xvfb screen against loopback fake
# servers, runs a query and saves PNGs of every window at its default size,
# columns as they open, in a light and in a dark palette: the window with its
# answer, its facts card, the synopsis, the preferences, the Watch List, a
# batch and the About box (NAME.png and NAME-dark.png).
# Usage: scripts/screenshot.sh [FOLDER]   (default docs/screenshots)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$(realpath -m "${1:-$KESTOVA_ROOT/docs/screenshots}")"
kestova_install_missing
"$KESTOVA_ROOT/scripts/dev-build.sh" --target kestova_window_harness
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x900x24" \
    "$KESTOVA_BUILD/tests/app/kestova_window_harness" pictures "$folder"
