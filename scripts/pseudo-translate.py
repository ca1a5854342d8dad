#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills a catalogue with a pseudo-translation, for trying layouts and the
translation tests before the real texts arrive: every message gets its
source with accented letters, made longer by a factor (German and Russian
run 30-40 % longer), markers, tags, character references and accelerators
kept. Never commit its output as a catalogue.

    scripts/pseudo-translate.py IN.ts OUT.ts [--factor 1.4] [--skip N]

--skip N leaves every Nth message unfinished, to see a test catch it.
"""
import argparse
import math
import re
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aceinosuyzACEINOSUYZ", "áçéïñöšüýžÁÇÉÏÑÖŠÜÝŽ")
# What must stay as it is: markers, tags, references, doubled ampersands.
KEPT = re.compile(r"(%L?\d+|%n|<[^>]*>|&[a-zA-Z]+;|&#\d+;|&&|\\n)")


def pseudo(text, factor):
    parts = KEPT.split(text)
    letters = sum(len(p) for i, p in enumerate(parts) if i % 2 == 0)
    out = "".join(p if i % 2 else p.translate(ACCENTED) for i, p in enumerate(parts))
    padding = "ẽ" * math.ceil(letters * (factor - 1))
    # Before closing punctuation and white space, so "Name:" stays a label.
    m = re.search(r"([\s:.…)]*|(?:<[^>]*>)+)$", out)
    at = m.start() if m else len(out)
    return out[:at] + padding + out[at:]


def main():
    args = argparse.ArgumentParser()
    args.add_argument("input")
    args.add_argument("output")
    args.add_argument("--factor", type=float, default=1.4)
    args.add_argument("--skip", type=int, default=0)
    options = args.parse_args()
    tree = ET.parse(options.input)
    for number, message in enumerate(tree.iter("message"), 1):
        if options.skip and number % options.skip == 0:
            continue
        source = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if forms:
            for form in forms:
                form.text = pseudo(source, options.factor)
        else:
            translation.text = pseudo(source, options.factor)
    tree.write(options.output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
