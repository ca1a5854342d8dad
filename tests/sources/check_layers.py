#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer rules of scripts/check-sources.py, tried on small source trees:
a window folder includes gui and the core but no other window folder, gui
includes no window, and the command line includes the core only."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-sources.py"
spec = importlib.util.spec_from_file_location("check_sources", CHECKER)
check_sources = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_sources)

# (file, the folder it includes, whether that is a problem)
ROWS = [
    ("src/query/Form.cpp", "update", True),
    ("src/preferences/Dialog.cpp", "query", True),
    ("src/update/Dialog.cpp", "preferences", True),
    ("src/watchwindow/Window.cpp", "query", True),
    ("src/batchwindow/Window.cpp", "query", True),
    ("src/query/Form.cpp", "batchwindow", True),
    ("src/app/Main.cpp", "batchwindow", False),
    ("src/query/Form.cpp", "gui", False),
    ("src/query/Form.cpp", "store", False),
    ("src/gui/View.cpp", "query", True),
    ("src/gui/View.cpp", "synopsis", False),
    ("src/app/Main.cpp", "query", False),
    ("src/app/Main.cpp", "preferences", False),
    ("cli/main.cpp", "gui", True),
    ("cli/main.cpp", "query", True),
    ("cli/main.cpp", "synopsis", False),
    ("cli/main.cpp", "watch", False),
    ("src/engine/Run.cpp", "facts", True),
]


class LayerRules(unittest.TestCase):
    def test_rows(self):
        for path, included, problem in ROWS:
            with self.subTest(path=path, included=included), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                (root / "src").mkdir()
                (root / "cli").mkdir()
                source = root / path
                source.parent.mkdir(parents=True, exist_ok=True)
                source.write_text(f'#include "{included}/Thing.h"\n', encoding="utf-8")
                self.assertEqual(bool(check_sources.layer_problems(root)), problem)


if __name__ == "__main__":
    unittest.main()
