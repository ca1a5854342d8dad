#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the shipped RDAP bootstrap files data/rdap/{dns,ipv4,ipv6,asn}.json.

They follow the format of the IANA bootstrap registries (RFC 9224) and hold
only entries known to be right when they were written: the regional
registries' address blocks and first 32-bit AS number blocks, and the RDAP
services of a few large domain registries. The server-list updater replaces
them with the full registries from the bootstrap location of the settings;
what they do not name is asked of the RDAP redirect service.
"""
import importlib.util
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "rdap")
PUBLICATION = "2026-12-01T00:00:00Z"

RIR_RDAP = {
    "whois.arin.net": "https://rdap.arin.net/registry/",
    "whois.ripe.net": "https://rdap.db.ripe.net/",
    "whois.apnic.net": "https://rdap.apnic.net/",
    "whois.lacnic.net": "https://rdap.lacnic.net/rdap/",
    "whois.afrinic.net": "https://rdap.afrinic.net/rdap/",
    # JPNIC's legacy block is served by APNIC's RDAP service.
    "whois.nic.ad.jp": "https://rdap.apnic.net/",
}

# The first block of 32-bit AS numbers each registry received.
RIR_ASN = {
    "whois.apnic.net": ["131072-132095"],
    "whois.ripe.net": ["196608-197631"],
    "whois.lacnic.net": ["262144-263167"],
    "whois.afrinic.net": ["327680-328703"],
    "whois.arin.net": ["393216-394239"],
}

DNS = [
    (["com"], "https://rdap.verisign.com/com/v1/"),
    (["net"], "https://rdap.verisign.com/net/v1/"),
    (["org"], "https://rdap.publicinterestregistry.org/rdap/"),
    (["app", "dev", "page"], "https://pubapi.registry.google/rdap/"),
    (["br"], "https://rdap.registro.br/"),
    (["cz"], "https://rdap.nic.cz/"),
    (["fr"], "https://rdap.nic.fr/"),
]


def load_serverslist_tables():
    spec = importlib.util.spec_from_file_location("gen_serverslist", os.path.join(HERE, "gen-serverslist.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.RIR_SLASH8, module.RIR_IPV6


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


def by_rdap_url(table):
    merged = {}
    for host, entries in table.items():
        merged.setdefault(RIR_RDAP[host], []).extend(entries)
    return [[entries, [url]] for url, entries in merged.items()]


def main():
    os.makedirs(OUT, exist_ok=True)
    rir_slash8, rir_ipv6 = load_serverslist_tables()
    slash8 = {host: list(slash8_entries(text)) for host, text in rir_slash8.items()}
    files = {
        "ipv4.json": registry("RDAP bootstrap file for IPv4 address allocations (shipped subset)",
                              by_rdap_url(slash8)),
        "ipv6.json": registry("RDAP bootstrap file for IPv6 address allocations (shipped subset)",
                              by_rdap_url(rir_ipv6)),
        "asn.json": registry("RDAP bootstrap file for Autonomous System Number allocations (shipped subset)",
                             by_rdap_url(RIR_ASN)),
        "dns.json": registry("RDAP bootstrap file for Domain Name System registrations (shipped subset)",
                             [[tlds, [url]] for tlds, url in DNS]),
    }
    for name, content in files.items():
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            json.dump(content, f, indent=2)
            f.write("\n")
    print(f"{len(files)} files -> {os.path.normpath(OUT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
