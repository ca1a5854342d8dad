#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a file of Prometheus text exposition with prometheus_client's own
# parser and prints what it understood as JSON: each family's type, help and
# samples (labels and value). A file the parser rejects exits with 1.
import json
import sys

from prometheus_client.parser import text_string_to_metric_families

try:
    with open(sys.argv[1], encoding="utf-8") as f:
        text = f.read()
    families = {}
    for family in text_string_to_metric_families(text):
        families[family.name] = {
            "type": family.type,
            "help": family.documentation,
            "samples": [{"name": s.name, "labels": s.labels, "value": s.value} for s in family.samples],
        }
except Exception as error:  # the parser's verdict, whatever its kind
    print(f"rejected: {error}", file=sys.stderr)
    sys.exit(1)
json.dump(families, sys.stdout)
