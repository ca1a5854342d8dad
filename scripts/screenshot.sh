#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the pictures of the README and the AppStream metadata: builds the
# window harness, starts it on a 1280 x 900 Xvfb screen against loopback fake
# servers, runs a query and saves PNGs of every window at its default size,
# columns as they open, in a light and in a dark palette: the window with its
# answer, its facts card, the synopsis, the preferences, the Watch List, a
# batch and the About box (NAME.png and NAME-dark.png); and the window in
# German and in Simplified Chinese (main-window-de.png, main-window-zh_CN.png).
# Usage: scripts/screenshot.sh [FOLDER]   (default docs/screenshots)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

folder="$(realpath -m "${1:-$KESTOVA_ROOT/docs/screenshots}")"
kestova_install_missing
# Chinese letters need a CJK font; only the pictures do, so only this script
# installs it (not common.sh, which CI installs from).
if ! dpkg-query -W -f='${Status}' fonts-noto-cjk 2>/dev/null | grep -q 'install ok installed'; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends fonts-noto-cjk
fi
"$KESTOVA_ROOT/scripts/dev-build.sh" --target kestova_window_harness
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x900x24" \
    "$KESTOVA_BUILD/tests/app/kestova_window_harness" pictures "$folder"
for language in de zh_CN; do
    xvfb-run -a -s "-screen 0 1280x900x24" \
        "$KESTOVA_BUILD/tests/app/kestova_window_harness" language "$language" "$folder/main-window-$language.png"
done
