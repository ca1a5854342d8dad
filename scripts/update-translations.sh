#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues of translations/ up to date with the texts of the
# sources, the command line's and the designer forms': new texts come in
# unfinished, texts no source has any more go. Run it after changing texts,
# then hand the catalogues to the translators.
#
#   scripts/update-translations.sh [FOLDER]
#
# FOLDER holds kestova_<lang>.ts files to update instead of translations/
# (the catalogue test updates copies there). LUPDATE names the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
folder="$(cd "${1:-$root/translations}" && pwd)"
lupdate="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"
shopt -s nullglob
catalogues=("$folder"/kestova_*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
    echo "update-translations.sh: no kestova_*.ts in $folder" >&2
    exit 2
fi
# No line numbers (they would change every catalogue on every edit) and no
# obsolete messages (a text that went is gone from the history too).
cd "$root"
exec "$lupdate" -silent -locations none -no-obsolete src cli forms -ts "${catalogues[@]}"
