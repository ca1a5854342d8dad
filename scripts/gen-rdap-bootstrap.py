#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the shipped RDAP bootstrap files data/rdap/{dns,ipv4,ipv6,asn}.json.

They follow the format of the IANA bootstrap registries (RFC 9224). The number
registries list the same blocks as the server list (scripts/registry-tables.json:
IANA's /8s, IPv6 unicast blocks and AS number blocks), each under its regional
registry's RDAP service; the domain registry lists every TLD for which the
npm package whoisserver-world names an RDAP service. The server-list updater
replaces them with IANA's current files; what they do not name is asked of the
RDAP redirect service. Every change is printed for review. The hand-kept
data/rdap/overrides.json, which names services the DNS registry leaves out, is
never written here; entries that the DNS registry now covers are reported.
"""
import difflib
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "rdap")
PUBLICATION = "2025-04-30T00:00:00Z"

RIR_RDAP = {
    "whois.arin.net": "https://rdap.arin.net/registry/",
    "whois.ripe.net": "https://rdap.db.ripe.net/",
    "whois.apnic.net": "https://rdap.apnic.net/",
    "whois.lacnic.net": "https://rdap.lacnic.net/rdap/",
    "whois.afrinic.net": "https://rdap.afrinic.net/rdap/",
}


def load_generator():
    spec = importlib.util.spec_from_file_location("gen_serverslist", os.path.join(HERE, "gen-serverslist.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def slash8_entries(text):
    for part in text.split():
        first, _, last = part.partition("-")
        for octet in range(int(first), int(last or first) + 1):
            yield f"{octet}.0.0.0/8"


def registry(description, services):
    return {
        "version": "1.0",
        "publication": PUBLICATION,
        "description": description,
        "services": services,
    }


def by_rdap_url(rows):
    """[(entry, whois host)] -> services, one per RDAP service, in first-seen order."""
    merged = {}
    for entry, host in rows:
        merged.setdefault(RIR_RDAP[host], []).append(entry)
    return [[entries, [url]] for url, entries in merged.items()]


def dns_services(tlds):
    merged = {}
    for tld, entry in sorted(tlds.items()):
        if entry.get("rdap"):
            merged.setdefault(entry["rdap"], []).append(tld)
    return [[names, [url]] for url, names in sorted(merged.items(), key=lambda kv: kv[1][0])]


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = load_generator().load_tables()
    ipv4 = [(f"{int(o)}.0.0.0/8", h) for o, h in sorted(tables["ipv4"].items(), key=lambda kv: int(kv[0]))]
    ipv6 = [(block, h) for block, h in tables["ipv6"]]
    asn = [(f"{a}-{b}", h) for a, b, h in tables["asn"]]
    dns = dns_services(tables["tlds"])
    files = {
        "ipv4.json": registry("RDAP bootstrap file for IPv4 address allocations", by_rdap_url(ipv4)),
        "ipv6.json": registry("RDAP bootstrap file for IPv6 address allocations", by_rdap_url(ipv6)),
        "asn.json": registry("RDAP bootstrap file for Autonomous System Number allocations", by_rdap_url(asn)),
        "dns.json": registry("RDAP bootstrap file for Domain Name System registrations", dns),
    }
    for name, content in files.items():
        path = os.path.join(OUT, name)
        text = json.dumps(content, indent=2) + "\n"
        previous = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        for line in difflib.unified_diff(previous.splitlines(), text.splitlines(), n=0, lineterm=""):
            if not line.startswith(("---", "+++", "@@")):
                print(f"{name}: {line}")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    overrides_path = os.path.join(OUT, "overrides.json")
    if os.path.exists(overrides_path):
        named = {tld for names, _ in dns for tld in names}
        with open(overrides_path, encoding="utf-8") as f:
            for names, _ in json.load(f)["services"]:
                for tld in names:
                    if tld in named:
                        print(f"overrides.json: .{tld} is now in dns.json; its override no longer counts")
    covered = sum(len(names) for names, _ in dns)
    print(f"{len(files)} files -> {os.path.normpath(OUT)}; dns.json covers {covered} TLDs, "
          f"asn.json {len(asn)} blocks, ipv4.json {len(ipv4)} blocks, ipv6.json {len(ipv6)} blocks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
