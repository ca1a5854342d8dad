#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes scripts/registry-tables.json, the registry data behind the server list.

The tables come from the registries' own files; each input is optional, and a
table whose input is not given is kept as it stands in the current file:

  --ipv4 FILE   IANA's IPv4 address space registry (ipv4-address-space.xml):
                which registry's WHOIS holds each /8.
  --ipv6 FILE   IANA's IPv6 global unicast assignments
                (ipv6-unicast-address-assignments.xml).
  --asn FILE    AS number blocks: IANA's registry (as-numbers.xml), an RDAP
                bootstrap file (asn.json), or lines "first last registry"
                (see asn-table-from-ipv6calc.py).
  --whoisserver-world DIR
                the unpacked npm package whoisserver-world (ISC licence): each
                TLD's WHOIS server and RDAP base URL.

Debian's python3-netaddr ships IANA's IPv4 and IPv6 files; they are taken from
there when installed and no file is named. Every change to a table is printed
for review. gen-serverslist.py and gen-rdap-bootstrap.py read the result.

Usage: gen-registry-tables.py [--ipv4 F] [--ipv6 F] [--asn F] [--whoisserver-world DIR]
"""
import argparse
import ipaddress
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "registry-tables.json")
NETADDR = "/usr/lib/python3/dist-packages/netaddr/ip"
IANA_NS = {"a": "http://www.iana.org/assignments"}

# The regional registries by the names their files use.
RIR_WHOIS = {
    "ARIN": "whois.arin.net", "RIPE NCC": "whois.ripe.net", "RIPENCC": "whois.ripe.net",
    "RIPE": "whois.ripe.net", "APNIC": "whois.apnic.net", "LACNIC": "whois.lacnic.net",
    "AFRINIC": "whois.afrinic.net",
}
RDAP_WHOIS = {"rdap.arin.net": "whois.arin.net", "rdap.db.ripe.net": "whois.ripe.net",
              "rdap.apnic.net": "whois.apnic.net", "rdap.lacnic.net": "whois.lacnic.net",
              "rdap.afrinic.net": "whois.afrinic.net"}
HOSTNAME = re.compile(r"^(?=.{4,253}$)[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)+$")


def iana_records(path):
    root = ET.parse(path).getroot()
    updated = root.findtext("a:updated", namespaces=IANA_NS)
    return root.findall(".//a:record", IANA_NS), updated


def read_ipv4(path):
    records, updated = iana_records(path)
    table = {}
    for r in records:
        whois = r.findtext("a:whois", namespaces=IANA_NS)
        octet = int(r.findtext("a:prefix", namespaces=IANA_NS).split("/")[0])
        if whois:
            table[str(octet)] = whois.strip().lower()
    return table, f"IANA IPv4 address space registry, updated {updated}"


def read_ipv6(path):
    records, updated = iana_records(path)
    table = []
    for r in records:
        whois = r.findtext("a:whois", namespaces=IANA_NS)
        status = r.findtext("a:status", namespaces=IANA_NS) or ""
        if not whois or status.upper() != "ALLOCATED" or whois.strip() == "whois.iana.org":
            continue
        net = ipaddress.IPv6Network(r.findtext("a:prefix", namespaces=IANA_NS).strip())
        table.append([str(net), whois.strip().lower()])
    return table, f"IANA IPv6 global unicast address assignments, updated {updated}"


def merged(rows):
    """Adjacent ranges of one registry as one."""
    out = []
    for first, last, host in sorted(rows):
        if out and out[-1][2] == host and out[-1][1] + 1 == first:
            out[-1][1] = last
        else:
            out.append([first, last, host])
    for a, b in zip(out, out[1:]):
        if b[0] <= a[1]:
            raise SystemExit(f"AS blocks {a} and {b} overlap")
    return out


def read_asn(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    rows = []
    if text.lstrip().startswith("{"):
        doc = json.loads(text)
        for entries, urls in doc["services"]:
            hosts = [RDAP_WHOIS.get(re.sub(r"^https?://([^/]+).*", r"\1", u)) for u in urls]
            host = next((h for h in hosts if h), None)
            if not host:
                continue
            for e in entries:
                a, _, b = e.partition("-")
                rows.append((int(a), int(b or a), host))
        return merged(rows), f"RDAP bootstrap {doc.get('publication', '')}"
    if text.lstrip().startswith("<"):
        records, updated = iana_records(path)
        for r in records:
            number = r.findtext("a:number", namespaces=IANA_NS)
            desc = r.findtext("a:description", namespaces=IANA_NS) or ""
            m = re.search(r"Assigned by (\S+(?: NCC)?)", desc)
            if not number or not m or m.group(1) not in RIR_WHOIS:
                continue
            a, _, b = number.partition("-")
            rows.append((int(a), int(b or a), RIR_WHOIS[m.group(1)]))
        return merged(rows), f"IANA AS number registry, updated {updated}"
    for line in text.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[2].upper() in RIR_WHOIS:
            rows.append((int(parts[0]), int(parts[1]), RIR_WHOIS[parts[2].upper()]))
    return merged(rows), None


def rdap_base(url):
    """The service's base URL: whoisserver-world gives the domain path."""
    url = url.strip()
    if not url.startswith("https://"):
        return None
    url = re.sub(r"domain/?$", "", url)
    return url if url.endswith("/") else url + "/"


def read_tlds(folder):
    with open(os.path.join(folder, "package.json"), encoding="utf-8") as f:
        version = json.load(f)["version"]
    with open(os.path.join(folder, "whoisservers.json"), encoding="utf-8") as f:
        data = json.load(f)
    tlds = {}
    for tld, info in sorted(data.items()):
        tld = tld.lower()
        whois = [w.strip().lower() for w in info.get("whoisServer") or [] if isinstance(w, str)]
        whois = [w for w in whois if HOSTNAME.match(w)]
        rdap = [b for b in (rdap_base(u) for u in info.get("rdapServers") or [] if isinstance(u, str)) if b]
        tlds[tld] = {"whois": whois[0] if whois else None, "rdap": rdap[0] if rdap else None}
    return tlds, f"npm package whoisserver-world {version} (ISC)"


def describe_changes(name, old, new):
    if isinstance(new, dict):
        for key in sorted(set(old) | set(new), key=str):
            if old.get(key) != new.get(key):
                print(f"{name} {key}: {old.get(key)} -> {new.get(key)}")
        return
    old_set = {json.dumps(x) for x in old}
    new_set = {json.dumps(x) for x in new}
    for x in sorted(old_set - new_set):
        print(f"{name} removed {x}")
    for x in sorted(new_set - old_set):
        print(f"{name} added {x}")


def dumps(tables):
    """One entry a line, so that a change shows as a changed line."""
    parts = []
    for key in sorted(tables):
        value = tables[key]
        if isinstance(value, dict):
            items = [f"  {json.dumps(k)}: {json.dumps(v, sort_keys=True)}" for k, v in sorted(value.items(), key=lambda kv: (len(kv[0]), kv[0]) if key == "ipv4" else kv[0])]
            body = "{\n" + ",\n".join(items) + "\n }" if items else "{}"
        else:
            body = "[\n" + ",\n".join(f"  {json.dumps(v)}" for v in value) + "\n ]" if value else "[]"
        parts.append(f" {json.dumps(key)}: {body}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ipv4")
    parser.add_argument("--ipv6")
    parser.add_argument("--asn")
    parser.add_argument("--asn-source", help="what the --asn file is, when it does not say")
    parser.add_argument("--whoisserver-world", dest="wsw")
    parser.add_argument("--output", default=OUTPUT)
    args = parser.parse_args()
    for attr, name in (("ipv4", "ipv4-address-space.xml"), ("ipv6", "ipv6-unicast-address-assignments.xml")):
        if getattr(args, attr) is None and os.path.exists(os.path.join(NETADDR, name)):
            setattr(args, attr, os.path.join(NETADDR, name))

    current = {"sources": {}, "ipv4": {}, "ipv6": [], "asn": [], "tlds": {}}
    if os.path.exists(args.output):
        with open(args.output, encoding="utf-8") as f:
            current.update(json.load(f))
    tables = json.loads(json.dumps(current))
    readers = (("ipv4", args.ipv4, read_ipv4), ("ipv6", args.ipv6, read_ipv6),
               ("asn", args.asn, read_asn), ("tlds", args.wsw, read_tlds))
    for key, path, reader in readers:
        if not path:
            continue
        table, source = reader(path)
        if not table:
            raise SystemExit(f"{path}: no usable {key} entries")
        tables[key] = table
        tables["sources"][key] = source or args.asn_source or os.path.basename(path)
        describe_changes(key, current[key], table)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(dumps(tables))
    counts = ", ".join(f"{len(tables[k])} {k}" for k in ("ipv4", "ipv6", "asn", "tlds"))
    print(f"{counts} -> {os.path.normpath(args.output)}")
    for key, source in sorted(tables["sources"].items()):
        print(f"  {key}: {source}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
