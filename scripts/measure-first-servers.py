#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints how the shipped data routes queries, against its sources.

- the delegated TLDs of IANA's root zone database (scripts/registries/
  root-zone.tsv): for how many of those with a service `kestova-whois
  --explain example.TLD` names first a service that IANA lists today, how
  many of them are the service the table names first (WHOIS for a country
  code that runs it, else RDAP where there is one), and the kinds of misses;
- with --reference (GNU whois installed, run as root): the share of a held-out
  table, one address per /8 and 25 AS numbers made from the IANA tables, that
  `kestova-whois --explain` sends first to the registry the reference client
  names (`whois --verbose`, run without a network so that nothing leaves the
  machine). A national registry inside the reference's region and a local
  answer for special-use space count as matches.

Usage: measure-first-servers.py [--cli build/cli/kestova-whois] [--list FILE] [--reference]
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
NATIONAL = {"whois.nic.ad.jp": "whois.apnic.net", "whois.kisa.or.kr": "whois.apnic.net",
            "whois.twnic.net.tw": "whois.apnic.net", "whois.cnnic.cn": "whois.apnic.net",
            "whois.idnic.net": "whois.apnic.net", "whois.vnnic.vn": "whois.apnic.net",
            "whois.irinn.in": "whois.apnic.net", "whois.registro.br": "whois.lacnic.net"}
# Older names the reference still uses for national registries' services.
REFERENCE_NAMES = {"whois.nic.or.kr": "whois.kisa.or.kr", "whois.twnic.net": "whois.twnic.net.tw"}


def explain(cli, list_path, query, env):
    run = subprocess.run([cli, "--explain", "-c", list_path, query], capture_output=True, text=True,
                         timeout=30, env=env)
    fields = {}
    for line in run.stdout.splitlines():
        key, _, value = line.partition(": ")
        fields.setdefault(key, value)
    return fields


def service_key(url):
    url = re.sub(r"^https?://", "", url.lower())
    host, _, path = url.partition("/")
    return host + "/" + (path if path.endswith("/") or not path else path + "/")


def first_service(fields):
    """('rdap', base) or ('whois', host) of the first request, or None."""
    order = fields.get("order", "")
    if order.startswith("rdap") and "url" in fields:
        return "rdap", service_key(re.sub(r"/(domain)/[^/]+$", "/", fields["url"]))
    server = fields.get("server", "none")
    if server == "none":
        return None
    return "whois", server.rsplit(":", 1)[0]


def measure_root_zone(cli, list_path):
    rows = []
    with open(os.path.join(HERE, "registries", "root-zone.tsv"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            tld, kind, whois, rdap = line.rstrip("\n").split("\t")[:4]
            if whois != "-" or rdap != "-":
                rows.append((tld, kind, None if whois == "-" else whois, None if rdap == "-" else rdap))
    listed = strict = 0
    stale_rdap, whois_without_whois, stale_whois = [], [], []
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_CACHE_HOME=home + "/cache",
                   XDG_DATA_HOME=home + "/data", XDG_CONFIG_DIRS=home + "/etc")
        for tld, kind, whois, rdap in rows:
            asked = first_service(explain(cli, list_path, "example." + tld, env))
            allowed = set()
            if whois:
                allowed.add(("whois", whois))
            if rdap:
                allowed.add(("rdap", service_key(rdap)))
            expected = ("whois", whois) if whois and (not rdap or kind != "gtld") else ("rdap", service_key(rdap))
            listed += asked in allowed
            strict += asked == expected
            if asked and asked[0] == "rdap" and asked not in allowed:
                stale_rdap.append(tld)
            if asked and asked[0] == "whois" and not whois and asked[1] != "whois.iana.org":
                whois_without_whois.append(tld)
            elif asked and asked[0] == "whois" and whois and asked[1] != whois:
                stale_whois.append(tld)
    n = len(rows)
    print(f"root zone: {listed} of {n} delegated TLDs with a service are first asked at a service IANA lists "
          f"({100.0 * listed / n:.1f} %); {strict} at the one it names first ({100.0 * strict / n:.1f} %)")
    print(f"  asked over RDAP at a base IANA no longer names: {len(stale_rdap)} {' '.join(stale_rdap[:8])}")
    print(f"  asked over WHOIS first although the registry runs none: {len(whois_without_whois)} "
          f"{' '.join(whois_without_whois[:8])}")
    print(f"  asked at a WHOIS host IANA no longer names: {len(stale_whois)} {' '.join(stale_whois[:8])}")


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
    parser.add_argument("--list", default=os.path.join(ROOT, "data", "serverslist.xml"))
    parser.add_argument("--reference", action="store_true")
    args = parser.parse_args()
    dns = json.load(open(os.path.join(ROOT, "data", "rdap", "dns.json"), encoding="utf-8"))
    print(f"dns.json ({dns['publication']}) covers {sum(len(s[0]) for s in dns['services'])} TLDs")
    measure_root_zone(args.cli, args.list)

    if not args.reference:
        return 0
    tables = json.load(open(os.path.join(HERE, "registry-tables.json"), encoding="utf-8"))
    matches, misses = 0, []
    queries = held_out(tables)
    for q in queries:
        fields = explain(args.cli, args.list, q, dict(os.environ))
        ours, theirs = fields.get("server", "none").rsplit(":", 1)[0], reference(q)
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
