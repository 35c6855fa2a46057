#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the code names docs/architecture.md gives still exist in the code.

    docsnames.py SOURCE_DIR

Rules, kept short:
- A `span` of the page (outside fenced blocks) is a code name when it is a name, a
  qualified name A::b, or a call: `Picture::draw()`, `fileType(format).data`. The argument
  list goes; a member after it (.data) is one more part.
- Every part must occur as a whole word, outside comments, in the code: the .cpp and .h
  files under core/, areaplot/ and crossplot/, and in cmake/ the .cpp files, the .in
  templates and the .cmake modules, with the CMakeLists.txt files (the page also names
  add_plot_program() and the plotcore library).
- Anything else is no name and is passed over: paths (with / or a dot), options, commands
  and grammars (with spaces), Qt's classes (Q and a capital), the Qt:: and std:: names,
  and C++'s own words such as float and double.
Prints each missing name with its line and exits with status 1, else says what it checked.
"""

import os
import re
import sys

PAGE = "docs/architecture.md"
FOLDERS = ("core", "areaplot", "crossplot")
SPAN = re.compile(r"`([^`]+)`")
NAME = re.compile(r"^((?:[A-Za-z_]\w*::)*[A-Za-z_]\w*)(?:\([^()]*\)((?:\.[A-Za-z_]\w*)*))?$")
KEYWORDS = {
    "auto", "bool", "char", "const", "constexpr", "double", "float", "int", "long",
    "nullptr", "short", "signed", "unsigned", "void",
}
# A comment, or a string literal, which stays: the controls' design names live in strings.
CPP_COMMENT = re.compile(r'"(?:\\.|[^"\\\n])*"|//[^\n]*|/\*.*?\*/', re.DOTALL)
CMAKE_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|#[^\n]*')


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_comments(path):
    """The file's text, each comment made a space."""
    cmake = path.endswith((".cmake", "CMakeLists.txt"))
    return (CMAKE_COMMENT if cmake else CPP_COMMENT).sub(
        lambda m: m.group(0) if m.group(0).startswith('"') else " ", read(path))


def code_text(root):
    """All the code the page may name, as one text."""
    paths = []
    for top in FOLDERS:
        for folder, subfolders, names in os.walk(os.path.join(root, top)):
            subfolders.sort()
            paths += [os.path.join(folder, n) for n in sorted(names)
                      if n.endswith((".cpp", ".h", "CMakeLists.txt"))]
    cmake = os.path.join(root, "cmake")
    paths += [os.path.join(cmake, n) for n in sorted(os.listdir(cmake))
              if n.endswith((".cpp", ".in", ".cmake"))]
    return "\n".join(without_comments(path) for path in paths)


def foreign(parts):
    """Names the project does not define: Qt's and the standard library's, C++'s words."""
    return (re.match(r"^Q[A-Z]", parts[0]) is not None or parts[0] in ("Qt", "std")
            or (len(parts) == 1 and parts[0] in KEYWORDS))


def names_of_page(text):
    """(line number, span, its parts) for each span of the page that names code."""
    found = []
    fenced = False
    for number, line in enumerate(text.splitlines(), start=1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced:
            continue
        for span in SPAN.findall(line):
            match = NAME.match(span.strip())
            if not match:
                continue
            parts = match.group(1).split("::") + [m for m in (match.group(2) or "").split(".") if m]
            if not foreign(parts):
                found.append((number, span, parts))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    code = code_text(root)
    names = names_of_page(read(os.path.join(root, PAGE)))
    present = {}
    missing = []
    for number, span, parts in names:
        for part in parts:
            if part not in present:
                present[part] = re.search(r"\b" + re.escape(part) + r"\b", code) is not None
            if not present[part]:
                missing.append(f"{PAGE}:{number}: `{span}`: no {part} in the code")
    for line in missing:
        print(line)
    if missing:
        return 1
    print(f"{PAGE}: the {len(names)} code names it gives are all in the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
