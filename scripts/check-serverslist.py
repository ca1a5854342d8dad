#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the consistency of a server list (data/serverslist.xml by default).

Standard library only. Exits 0 when the list is sound, 1 with one line per
fault otherwise. Patterns are compiled with Python's re, whose syntax for the
constructs the list uses agrees with the PCRE engine of the program.
"""

import ipaddress
import os
import re
import sys
import xml.etree.ElementTree as ET
from datetime import datetime

TYPES = {"whois", "rwhois", "httpget", "httppost", "rdap"}
LISTS = ("domains", "handles", "ipblocks", "ip6blocks", "asblocks", "referralmasks", "trashmasks")
AS_BLOCK = re.compile(r"^(\d{1,10})(?:-(\d{1,10}))?$")
BLOCK = re.compile(r"^(\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3})/(\d{1,2})$")
DECIMAL = re.compile(r"^[+-]?\d+$")

# Lines of real answers' notices that a no-match pattern must leave alone.
DISCLAIMER_LINES = [
    "% The RIPE Database is subject to Terms and Conditions.",
    "If the domain is not found, please check the spelling.",
    "NOTICE: The expiration date displayed in this record is the date the",
    ">>> Last update of WHOIS database: 2024-06-01T10:00:00Z <<<",
    "For more information on Whois status codes, please visit https://icann.org/epp",
    "Domain Status: clientTransferProhibited https://icann.org/epp#clientTransferProhibited",
    "# If you see inaccuracies in the results, please report at",
    "The data in this record is provided for information purposes only; a record not found here",
    "Registrar Abuse Contact Email: abuse@example.net",
]


def list_entries(text, where, faults):
    entries = []
    for piece in (text or "").split("\n"):
        piece = piece.strip()
        if not piece:
            continue
        if len(piece) < 2 or piece[0] != piece[-1]:
            faults.append(f"{where}: entry {piece!r} is not enclosed in one delimiter")
        entries.append(piece[1:-1])
    return entries


def compile_or_fault(pattern, where, faults, flags=0):
    try:
        return re.compile(pattern, flags)
    except re.error as err:
        faults.append(f"{where}: pattern {pattern!r} does not compile: {err}")
        return None


def check_server(el, where, faults, seen):
    name = el.get("exactname") or el.get("regexname")
    if not name:
        faults.append(f"{where}: server without exactname or regexname")
        return
    where = f"{where} {name}"
    if el.get("exactname") is None:
        compile_or_fault(name, where, faults)
    kind = el.get("type")
    if kind not in TYPES:
        faults.append(f"{where}: type {kind!r} is not one of {sorted(TYPES)}")
    for attr in ("port", "truncdomain", "interval"):
        value = el.get(attr)
        if value is not None and not DECIMAL.match(value):
            faults.append(f"{where}: {attr} {value!r} is not a decimal number")
    port = el.get("port")
    if port is not None and DECIMAL.match(port) and not 0 < int(port) < 65536:
        faults.append(f"{where}: port {port} out of range")
    for attr in ("utf8", "superserver"):
        value = el.get(attr)
        if value is not None and value.lower() not in ("true", "false"):
            faults.append(f"{where}: {attr} {value!r} is neither true nor false")
    for tag in ("domquery", "handlequery"):
        child = el.find(tag)
        if child is not None and "%1" not in (child.text or ""):
            faults.append(f"{where}: {tag} {child.text!r} lacks %1")
    for tag in ("ipadjustment", "prestrip"):
        child = el.find(tag)
        if child is not None and child.text:
            rx = compile_or_fault(child.text, f"{where} {tag}", faults)
            if tag == "ipadjustment" and rx is not None and rx.groups < 1:
                faults.append(f"{where}: ipadjustment has no capture group")

    lists = {tag: list_entries(el.findtext(tag), f"{where} {tag}", faults) for tag in LISTS}
    for entry in lists["domains"]:
        if entry == "default":
            seen["default domains"].append(name)
            continue
        compile_or_fault(r"^\S*" + entry, f"{where} domains", faults)
        if entry in seen["domains"]:
            faults.append(f"{where}: domain entry {entry!r} also listed by {seen['domains'][entry]}")
        seen["domains"][entry] = name
    for entry in lists["handles"]:
        if entry == "default":
            seen["default handles"].append(name)
        else:
            compile_or_fault(entry, f"{where} handles", faults, re.IGNORECASE)
    for entry in lists["ipblocks"]:
        if entry == "default":
            seen["default ipblocks"].append(name)
            continue
        m = BLOCK.match(entry)
        if not m or any(int(o) > 255 for o in m.groups()[:4]) or not 0 < int(m.group(5)) <= 32:
            faults.append(f"{where}: IPv4 block {entry!r} is not network/prefix")
            continue
        if entry in seen["ipblocks"]:
            faults.append(f"{where}: IPv4 block {entry} also listed by {seen['ipblocks'][entry]}")
        seen["ipblocks"][entry] = name
    for entry in lists["ip6blocks"]:
        if entry == "default":
            continue
        try:
            net = ipaddress.IPv6Network(entry, strict=True)
        except ValueError:
            net = None
        if net is None or "/" not in entry or net.prefixlen == 0:
            faults.append(f"{where}: IPv6 block {entry!r} is not network/prefix")
            continue
        if str(net) in seen["ip6blocks"]:
            faults.append(f"{where}: IPv6 block {entry} also listed by {seen['ip6blocks'][str(net)]}")
        seen["ip6blocks"][str(net)] = name
    for entry in lists["asblocks"]:
        m = AS_BLOCK.match(entry)
        first, last = (int(m.group(1)), int(m.group(2) or m.group(1))) if m else (1, 0)
        if first > last or last > 4294967295:
            faults.append(f"{where}: AS block {entry!r} is not first-last")
            continue
        seen["asblocks"].append((first, last, name))
    for entry in lists["referralmasks"]:
        rx = compile_or_fault(entry, f"{where} referralmasks", faults)
        if rx is not None and rx.groups < 1:
            faults.append(f"{where}: referral pattern {entry!r} captures no host")
    for entry in lists["trashmasks"]:
        compile_or_fault(entry, f"{where} trashmasks", faults, re.IGNORECASE)
    if el.get("superserver", "").lower() == "true":
        seen["superservers"].append(name)


def check(path):
    faults = []
    try:
        tree = ET.parse(path)
    except (ET.ParseError, OSError) as err:
        return [f"{path}: not readable as XML: {err}"]
    with open(path, encoding="utf-8") as f:
        head = f.read(2000)
    if "<!--" not in head.split("<orvalisconfig", 1)[0]:
        faults.append(f"{path}: no comment before the root element stating the date of the data")
    root = tree.getroot()
    try:
        datetime.strptime(root.get("datetime", ""), "%Y-%m-%d %H:%M")
    except ValueError:
        faults.append(f"{path}: root datetime {root.get('datetime')!r} is not yyyy-MM-dd HH:mm")

    seen = {"domains": {}, "ipblocks": {}, "ip6blocks": {}, "asblocks": [], "default domains": [], "default handles": [],
            "default ipblocks": [], "superservers": []}
    exact_names = set()
    for section, attr in (("exactservers", "exactname"), ("templservers", "regexname")):
        holder = root.find(section)
        if holder is None:
            continue
        for el in holder:
            if el.tag != "server":
                faults.append(f"{section}: unexpected element <{el.tag}>")
                continue
            if el.get(attr) is None:
                faults.append(f"{section}: server without {attr} would be skipped")
            if section == "exactservers":
                if el.get(attr) in exact_names:
                    faults.append(f"{section}: {el.get(attr)} listed twice")
                exact_names.add(el.get(attr))
            check_server(el, section, faults, seen)

    blocks = sorted(seen["asblocks"])
    for a, b in zip(blocks, blocks[1:]):
        if b[0] <= a[1]:
            faults.append(f"AS blocks {a[0]}-{a[1]} ({a[2]}) and {b[0]}-{b[1]} ({b[2]}) overlap")
    for kind in ("default domains", "default handles", "default ipblocks"):
        if len(seen[kind]) > 1:
            faults.append(f"{kind} claimed by several servers: {seen[kind]}")
    if len(seen["superservers"]) != 1:
        faults.append(f"expected one super server, found {seen['superservers']}")

    masks = list_entries(root.findtext("notfoundmasks"), "notfoundmasks", faults)
    if not masks:
        faults.append("notfoundmasks is empty")
    for entry in masks:
        rx = compile_or_fault(entry, "notfoundmasks", faults, re.IGNORECASE)
        if rx is None:
            continue
        for line in DISCLAIMER_LINES:
            if rx.search(line):
                faults.append(f"notfoundmasks: {entry!r} fires on the notice line {line!r}")
    return faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "data", "serverslist.xml")
    faults = check(path)
    for fault in faults:
        print(fault)
    print(f"{path}: {'ok' if not faults else f'{len(faults)} fault(s)'}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
