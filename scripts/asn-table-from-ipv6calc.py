#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the AS number registry built into Debian's ipv6calc as a text table.

No package reachable from our machines ships IANA's AS number registry as a
file; ipv6calc (Debian package ipv6calc 1.0.0) carries it compiled in, merged
with the regional registries' delegation files ("BuiltIn: ASN : IANA/20160908"
in `ipv6calc -vv`). This reads that table out of the program: rows of three
little-endian 32-bit words (first, last, registry code) in ascending order.
Which code stands for which registry is asked of the program itself, and a
sample of rows is checked against its answers, so a different build is
refused rather than misread.

Output lines: "first last registry", registry one of ARIN RIPENCC APNIC
LACNIC AFRINIC. Feed it to gen-registry-tables.py --asn.

Usage: asn-table-from-ipv6calc.py IPV6CALC [--libs DIR...] > table.txt
"""
import argparse
import os
import random
import re
import struct
import subprocess
import sys

ANCHOR = struct.pack("<II", 4608, 4865)  # IANA's first block for APNIC


def rows_around(data, at):
    def ok(prev, row):
        return row[0] <= row[1] and row[2] < 16 and (prev is None or row[0] > prev[1])
    start = at
    while start >= 12:
        before = struct.unpack_from("<III", data, start - 12)
        here = struct.unpack_from("<III", data, start)
        if not ok(None, before) or before[1] >= here[0]:
            break
        start -= 12
    rows, pos = [], start
    while pos + 12 <= len(data):
        row = struct.unpack_from("<III", data, pos)
        if not ok(rows[-1] if rows else None, row):
            break
        rows.append(row)
        pos += 12
    return rows


def registry_of(program, env, number):
    out = subprocess.run([program, "-q", "-I", "asn", "-i", str(number)], env=env,
                         capture_output=True, text=True, timeout=10).stdout
    m = re.search(r"Registry of Autonomous System Number:\s*(\S+)", out)
    return m.group(1) if m else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--libs", nargs="*", default=[], help="folders of the program's libraries")
    args = parser.parse_args()
    env = dict(os.environ)
    if args.libs:
        env["LD_LIBRARY_PATH"] = ":".join(args.libs)
    data = open(args.program, "rb").read()
    at = data.find(ANCHOR)
    if at < 0:
        sys.exit("no AS registry table found in " + args.program)
    rows = rows_around(data, at)
    names = {}
    for first, _, code in rows:
        if code not in names:
            names[code] = registry_of(args.program, env, first)
    rng = random.Random(1)
    for first, last, code in rng.sample(rows, min(60, len(rows))):
        probe = rng.randint(first, last)
        if registry_of(args.program, env, probe) != names[code]:
            sys.exit(f"AS{probe}: the table says {names[code]}, the program disagrees")
    for first, last, code in rows:
        print(first, last, names[code])
    print(f"{len(rows)} rows, registries {sorted(set(names.values()))}", file=sys.stderr)


if __name__ == "__main__":
    main()
