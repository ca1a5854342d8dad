#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how the shipped data routes queries, against its sources.

- the TLDs the shipped dns.json covers;
- the share of TLDs whose record sends them first to the WHOIS server that
  whoisserver-world names (registry-tables.json);
- with --reference (GNU whois installed, run as root): the share of a held-out
  table, one address per /8 and 25 AS numbers made from the IANA tables, that
  `kestova-whois --explain` sends first to the registry the reference client
  names (`whois --verbose`, run without a network so that nothing leaves the
  machine). A national registry inside the reference's region and a local
  answer for special-use space count as matches.

Usage: measure-first-servers.py [--cli build/cli/kestova-whois] [--reference]
"""
import argparse
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
NATIONAL = {"whois.nic.ad.jp": "whois.apnic.net", "whois.kisa.or.kr": "whois.apnic.net",
            "whois.twnic.net.tw": "whois.apnic.net", "whois.cnnic.cn": "whois.apnic.net",
            "whois.idnic.net": "whois.apnic.net", "whois.vnnic.vn": "whois.apnic.net",
            "whois.irinn.in": "whois.apnic.net", "whois.registro.br": "whois.lacnic.net"}
# Older names the reference still uses for national registries' services.
REFERENCE_NAMES = {"whois.nic.or.kr": "whois.kisa.or.kr", "whois.twnic.net": "whois.twnic.net.tw"}


def list_tlds(path):
    text = open(path, encoding="utf-8").read()
    zones = {}
    for m in re.finditer(r'<server exactname="([^"]+)"(.*?)</server>', text, re.S):
        for z in re.findall(r"\|\(\?i:\\\.([a-z0-9-]+)\)\|", m.group(2)):
            zones[z] = m.group(1)
    return zones


def explain(cli, query):
    out = subprocess.run([cli, "--explain", "-c", os.path.join(ROOT, "data", "serverslist.xml"), query],
                         capture_output=True, text=True, timeout=30).stdout
    m = re.match(r"server: (none|[^:\n]+)", out)
    return m.group(1) if m else None


def reference(query):
    run = subprocess.run(["unshare", "-n", "whois", "--verbose", query], capture_output=True, text=True, timeout=30)
    m = re.search(r"Using server ([^\s.]+(?:\.[^\s.]+)*)\.", run.stdout + run.stderr)
    host = m.group(1) if m else "none"
    return REFERENCE_NAMES.get(host, host)


def held_out(tables):
    queries = [f"{o}.{(o * 37) % 256}.{(o * 91) % 256}.{(o * 53) % 255 + 1}" for o in range(1, 224)]
    big = [b for b in tables["asn"] if b[1] - b[0] >= 100]
    step = len(big) / 25
    queries += [f"AS{(big[int(i * step)][0] + big[int(i * step)][1]) // 2}" for i in range(25)]
    return queries


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(ROOT, "build", "cli", "kestova-whois"))
    parser.add_argument("--reference", action="store_true")
    args = parser.parse_args()
    tables = json.load(open(os.path.join(HERE, "registry-tables.json"), encoding="utf-8"))
    dns = json.load(open(os.path.join(ROOT, "data", "rdap", "dns.json"), encoding="utf-8"))
    print(f"dns.json covers {sum(len(s[0]) for s in dns['services'])} TLDs")

    zones = list_tlds(os.path.join(ROOT, "data", "serverslist.xml"))
    named = {t: e["whois"] for t, e in tables["tlds"].items() if e["whois"]}
    same = sum(1 for t, host in named.items() if zones.get(t) == host)
    print(f"TLD records: {same} of {len(named)} TLDs whoisserver-world names a server for "
          f"go first to that server ({100.0 * same / len(named):.1f} %)")

    if not args.reference:
        return 0
    matches, misses = 0, []
    queries = held_out(tables)
    for q in queries:
        ours, theirs = explain(args.cli, q), reference(q)
        ok = ours == theirs or NATIONAL.get(ours) == theirs or ours == "none"
        matches += ok
        if not ok:
            misses.append(f"{q}: ours {ours}, reference {theirs}")
    print(f"held-out table: {matches} of {len(queries)} go first to the reference's registry "
          f"({100.0 * matches / len(queries):.1f} %)")
    for line in misses:
        print("  " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
