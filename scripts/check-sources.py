#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the project's sources: no include in src/ or cli/ runs up the
layers, every source file starts with its SPDX licence line, and no build
file names a path outside the repository (a fresh machine has none of them).

Each folder of src/ has a rank; a file may include its own folder and
folders of a lower rank only. The window folders share one rank and are
peers: they meet only in src/gui, below them, and in src/app, above them.
The command line sits on the core and includes no window or gui folder.
Prints every problem and exits 1 when there is one. With --add-spdx, puts
the licence line into the files that lack it.
"""
import os
import pathlib
import re
import sys

RANKS = {
    "common": 0,
    "net": 1,
    "config": 2,
    "engine": 3,
    "facts": 4,
    "store": 5,
    "batch": 6,
    "synopsis": 6,
    "watch": 7,
    "namesearch": 7,
    "gui": 8,
    "query": 9,
    "update": 9,
    "preferences": 9,
    "batchwindow": 9,
    "watchwindow": 9,
    "namesearchwindow": 9,
    "app": 10,
    "cli": 8,
}
# The folders of the widget-free core library: all the command line may include.
CORE_RANK = 7
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.M)
SPDX = "SPDX-License-Identifier: GPL-3.0-or-later"
SOURCE_FOLDERS = ("src", "cli", "tests", "bench", "scripts", "resources", "data", "docs", ".ci")
SKIPPED = ("tests/fuzz/corpus",)


def comment_prefix(path):
    if path.suffix in (".h", ".cpp"):
        return "// "
    if path.name == "CMakeLists.txt" or path.suffix in (".cmake", ".py", ".sh") or path.name == "run":
        return "# "
    return None


def source_files(root):
    files = [root / "CMakeLists.txt"]
    for folder in SOURCE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            relative = path.relative_to(root).as_posix()
            if path.is_file() and comment_prefix(path) and not relative.startswith(SKIPPED):
                files.append(path)
    return files


def spdx_problems(root, add):
    problems = []
    for path in source_files(root):
        text = path.read_text(encoding="utf-8")
        if SPDX in "\n".join(text.splitlines()[:3]):
            continue
        if not add:
            problems.append(f"{path.relative_to(root)}: no SPDX licence line")
            continue
        line = comment_prefix(path) + SPDX + "\n"
        if text.startswith("#!"):
            first, _, rest = text.partition("\n")
            text = first + "\n" + line + rest
        else:
            text = line + text
        path.write_text(text, encoding="utf-8")
    return problems


def layer_problems(root):
    files = [p for p in (root / "src").rglob("*") if p.suffix in (".h", ".cpp")]
    files += [p for p in (root / "cli").rglob("*") if p.suffix in (".h", ".cpp")]
    problems = []
    for path in sorted(files):
        folder = "cli" if path.parts[len(root.parts)] == "cli" else path.parts[len(root.parts) + 1]
        if folder not in RANKS:
            problems.append(f"{path.relative_to(root)}: folder {folder} has no layer")
            continue
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if included == folder or included not in RANKS:
                continue
            if folder == "cli" and RANKS[included] > CORE_RANK:
                problems.append(f"{path.relative_to(root)}: includes {included}/, which is not in the core")
            elif RANKS[included] >= RANKS[folder]:
                problems.append(f"{path.relative_to(root)}: includes {included}/, which is not below {folder}/")
    return problems


# An absolute path in a build file, outside a comment.
ABSOLUTE_PATH = re.compile(r'(?:^|[\s"\'(=;])(/[A-Za-z][^\s")]*)')
# Paths that name no file of the build machine: resource prefixes inside the
# programs, and where the package installs.
NOT_BUILD_INPUTS = re.compile(r'^\s*(PREFIX|set\(\s*CPACK_PACKAGING_INSTALL_PREFIX)\b')


def build_file_problems(root):
    problems = []
    files = []
    for folder, subfolders, names in os.walk(root):
        # Build trees and hidden folders hold no build file of ours.
        subfolders[:] = [s for s in subfolders if not s.startswith(("build", "."))]
        files += [pathlib.Path(folder) / n for n in names if n == "CMakeLists.txt" or n.endswith(".cmake")]
    for path in sorted(files):
        relative = path.relative_to(root)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("#", 1)[0]
            if NOT_BUILD_INPUTS.match(code):
                continue
            for found in ABSOLUTE_PATH.findall(code):
                problems.append(f"{relative}:{number}: names {found}, which is outside the repository")
    return problems


def main(argv):
    add = "--add-spdx" in argv
    paths = [a for a in argv if not a.startswith("--")]
    root = pathlib.Path(paths[0] if paths else pathlib.Path(__file__).resolve().parent.parent)
    problems = layer_problems(root) + spdx_problems(root, add) + build_file_problems(root)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
