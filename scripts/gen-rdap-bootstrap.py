#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the shipped RDAP bootstrap files data/rdap/{dns,ipv4,ipv6,asn}.json
and data/rdap/overrides.json.

- dns.json is IANA's bootstrap file for domain names, copied byte for byte
  from scripts/registries/rdap-dns.json (data.iana.org/rdap/dns.json; see the
  README there for its date), so it keeps IANA's own publication date.
- overrides.json names the RDAP services that country-code registries publish
  themselves but IANA's file does not (scripts/registries/
  cctld-rdap-supplement.tsv); an entry IANA has come to name is left out.
- The number registries list the same blocks as the server list
  (scripts/registry-tables.json: IANA's /8s, IPv6 unicast blocks and AS number
  blocks), each under its regional registry's RDAP service, with the date of
  the registry data they come from as their publication date.

The server-list updater replaces all four with IANA's current files; what
they do not name is asked of the RDAP redirect service. Every change is
printed for review.
"""
import difflib
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "rdap")
REGISTRIES = os.path.join(HERE, "registries")
IANA_DNS = os.path.join(REGISTRIES, "rdap-dns.json")
SUPPLEMENT = os.path.join(REGISTRIES, "cctld-rdap-supplement.tsv")
# The dates of the registry data behind the number files (registry-tables.json "sources").
NUMBER_PUBLICATION = {
    "ipv4.json": "2019-12-27T00:00:00Z",
    "ipv6.json": "2019-11-06T00:00:00Z",
    "asn.json": "2016-09-08T00:00:00Z",
}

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


def registry(description, services, publication):
    return {
        "version": "1.0",
        "publication": publication,
        "description": description,
        "services": services,
    }


def by_rdap_url(rows):
    """[(entry, whois host)] -> services, one per RDAP service, in first-seen order."""
    merged = {}
    for entry, host in rows:
        merged.setdefault(RIR_RDAP[host], []).append(entry)
    return [[entries, [url]] for url, entries in merged.items()]


def supplement_overrides(iana_dns):
    """The registries' own RDAP services that IANA's file does not name."""
    named = {tld for names, _ in iana_dns["services"] for tld in names}
    merged = {}
    with open(SUPPLEMENT, encoding="utf-8") as f:
        for line in f:
            if not line.strip() or line.startswith("#"):
                continue
            tld, base = line.split("\t")[:2]
            if tld in named:
                print(f"overrides.json: .{tld} is now in IANA's dns.json; left out")
                continue
            merged.setdefault(base, []).append(tld)
    return {
        "version": "1.0",
        "description": "RDAP services that country-code registries publish themselves but IANA's "
                       "DNS bootstrap registry does not name, in that registry's form (RFC 9224). "
                       "Written by scripts/gen-rdap-bootstrap.py from "
                       "scripts/registries/cctld-rdap-supplement.tsv; a TLD here counts only while "
                       "the DNS registry in use names none for it.",
        "services": [[sorted(tlds), [base]] for base, tlds in sorted(merged.items(), key=lambda kv: min(kv[1]))],
    }


def main():
    os.makedirs(OUT, exist_ok=True)
    tables = load_generator().load_tables()
    ipv4 = [(f"{int(o)}.0.0.0/8", h) for o, h in sorted(tables["ipv4"].items(), key=lambda kv: int(kv[0]))]
    ipv6 = [(block, h) for block, h in tables["ipv6"]]
    asn = [(f"{a}-{b}", h) for a, b, h in tables["asn"]]
    with open(IANA_DNS, encoding="utf-8") as f:
        iana_text = f.read()
    iana_dns = json.loads(iana_text)
    files = {
        "ipv4.json": registry("RDAP bootstrap file for IPv4 address allocations", by_rdap_url(ipv4),
                              NUMBER_PUBLICATION["ipv4.json"]),
        "ipv6.json": registry("RDAP bootstrap file for IPv6 address allocations", by_rdap_url(ipv6),
                              NUMBER_PUBLICATION["ipv6.json"]),
        "asn.json": registry("RDAP bootstrap file for Autonomous System Number allocations", by_rdap_url(asn),
                             NUMBER_PUBLICATION["asn.json"]),
        "overrides.json": supplement_overrides(iana_dns),
    }
    texts = {name: json.dumps(content, indent=2) + "\n" for name, content in files.items()}
    texts["dns.json"] = iana_text  # as IANA publishes it
    for name, text in texts.items():
        path = os.path.join(OUT, name)
        previous = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        for line in difflib.unified_diff(previous.splitlines(), text.splitlines(), n=0, lineterm=""):
            if not line.startswith(("---", "+++", "@@")):
                print(f"{name}: {line}")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    covered = sum(len(names) for names, _ in iana_dns["services"])
    print(f"{len(texts)} files -> {os.path.normpath(OUT)}; dns.json ({iana_dns['publication']}) covers {covered} TLDs, "
          f"asn.json {len(asn)} blocks, ipv4.json {len(ipv4)} blocks, ipv6.json {len(ipv6)} blocks")
    return 0


if __name__ == "__main__":
    sys.exit(main())
