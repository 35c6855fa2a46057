#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shape of the source tree.

    sourcetree.py SOURCE_DIR PROGRAM...

Fails when project files form a circle of #include "..." dependencies, a header and its
.cpp counting as one unit (a.cpp including b.h and b.cpp including a.h is a circle), and
when a source file of the product (core/ and each PROGRAM folder) is longer than 250
lines. Build folders (any folder holding a CMakeCache.txt) and hidden folders are left
out. Prints each problem on a line of its own and exits with status 1, else says what it
checked.
"""

import os
import re
import sys

LONGEST = 250
SOURCES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def source_files(root):
    """The C++ files of the tree, as paths relative to root with forward slashes."""
    files = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".")
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(names):
            if name.endswith(SOURCES):
                path = os.path.relpath(os.path.join(folder, name), root)
                files.append(path.replace(os.sep, "/"))
    return files


def unit_of(path):
    """A header and its .cpp are one unit, named by the path without its extension."""
    return os.path.splitext(path)[0]


def included(root, path, known):
    """The project files path includes: named from the root, from its own folder, or from
    tests/ (where the tests' support lives); generated files (moc) are none of them."""
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = f.read()
    found = []
    for name in INCLUDE.findall(text):
        for candidate in (name, os.path.join(os.path.dirname(path), name),
                          os.path.join("tests", name)):
            candidate = os.path.normpath(candidate).replace(os.sep, "/")
            if candidate in known:
                found.append(candidate)
                break
    return found


def circles(graph):
    """The strongly connected components of more than one unit (Tarjan), each sorted."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(unit):
        index[unit] = low[unit] = len(index)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph[unit]):
            if other not in index:
                visit(other)
                low[unit] = min(low[unit], low[other])
            elif other in on_stack:
                low[unit] = min(low[unit], index[other])
        if low[unit] == index[unit]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == unit:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return sorted(result)


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    product = ["core"] + sys.argv[2:]
    files = source_files(root)
    known = set(files)
    problems = []

    graph = {unit_of(path): set() for path in files}
    for path in files:
        for other in included(root, path, known):
            if unit_of(other) != unit_of(path):
                graph[unit_of(path)].add(unit_of(other))
    for component in circles(graph):
        problems.append("files that include each other in a circle: " + ", ".join(component))

    for path in files:
        if path.split("/")[0] not in product:
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            lines = sum(1 for _ in f)
        if lines > LONGEST:
            problems.append(f"{path}: {lines} lines, more than {LONGEST}")

    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"{len(files)} files, no circle of includes; "
          f"no product file over {LONGEST} lines ({', '.join(product)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
