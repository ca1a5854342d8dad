#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the shipped routing data from scripts/registries/ (IANA's files;
# see the README there for where each comes from and its date): the RDAP
# bootstrap files and overrides, the server list and the root zone table.
# Every change is printed for review; the list is checked at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
python3 "$here/gen-rdap-bootstrap.py"
python3 "$here/gen-serverslist.py"
python3 "$here/check-serverslist.py"
cp "$here/registries/root-zone.tsv" "$here/../tests/data/root-zone.tsv"
