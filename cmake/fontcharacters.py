# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The characters that the programs' texts can write, for the fonts that the browser build
embeds (cmake/Browser.cmake): printable ASCII, the letters of a Russian keyboard (which a
user may type into a box and a warning quotes back, and in which Qt's own Russian texts
are written), and every other character of the string and character literals of the given
C++ files, written as themselves or as escapes, and of the QChar(0x…) codes they build
characters from. Comments are not read.

usage: fontcharacters.py OUTPUT SOURCE...
OUTPUT is a list for pyftsubset's --unicodes-file: a code or a range a line, each with the
characters it stands for after a '#'."""

import re
import sys

PRINTABLE_ASCII = range(0x20, 0x7F)
# А–я, Ё and ё.
RUSSIAN_KEYBOARD = list(range(0x0410, 0x0450)) + [0x0401, 0x0451]

ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]+|.)", re.S)
QCHAR_CODE = re.compile(r"\bQChar\s*\(\s*(0[xX][0-9A-Fa-f]+|[0-9]+)\s*\)")


def unescaped(body):
    """The characters of a literal's body, its escapes read."""
    def character(match):
        escape = match.group(1)
        if escape[0] in "uU" and len(escape) > 1:
            return chr(int(escape[1:], 16))
        if escape[0] == "x" and len(escape) > 1:
            code = int(escape[1:], 16)
            return chr(code) if code > 0x7F else ""  # a byte of UTF-8 spelled out: ASCII only
        return ""  # \n, \t, \", \\ and the like: nothing a font draws beyond ASCII
    return ESCAPE.sub(character, body)


def literal_characters(source):
    """Every character of the string and character literals of C++ source text, and the
    characters QChar(0x…) makes outside them."""
    found = set()
    code = []  # the source with its literals and comments taken out
    i, n = 0, len(source)
    while i < n:
        if source.startswith("//", i):
            end = source.find("\n", i)
            i = n if end < 0 else end
        elif source.startswith("/*", i):
            end = source.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif source[i] == "R" and re.match(r'R"([^()\\\s]{0,16})\(', source[i:]):
            delimiter = re.match(r'R"([^()\\\s]{0,16})\(', source[i:]).group(1)
            start = source.index("(", i) + 1
            end = source.find(")" + delimiter + '"', start)
            end = n if end < 0 else end
            found.update(source[start:end])
            i = end + len(delimiter) + 2
            code.append(" ")
        elif source[i] == "'" and i > 0 and source[i - 1].isdigit():
            code.append(source[i])  # a digit separator, as in 1'000'000
            i += 1
        elif source[i] in "\"'":
            quote = source[i]
            j = i + 1
            while j < n and source[j] != quote and source[j] != "\n":
                j += 2 if source[j] == "\\" else 1
            found.update(unescaped(source[i + 1:j]))
            i = j + 1
            code.append(" ")
        else:
            code.append(source[i])
            i += 1
    for match in QCHAR_CODE.finditer("".join(code)):
        found.add(chr(int(match.group(1), 0)))
    return found


def characters_of(paths):
    """The codes of the characters the programs' texts in these files can write, with
    printable ASCII and the Russian keyboard's letters."""
    codes = set(PRINTABLE_ASCII) | set(RUSSIAN_KEYBOARD)
    for path in paths:
        with open(path, encoding="utf-8") as source:
            codes.update(ord(c) for c in literal_characters(source.read()))
    # Controls and the like are nothing a font draws.
    return sorted(c for c in codes if c >= 0x20 and c != 0x7F and not 0x80 <= c < 0xA0)


def ranges(codes):
    """Runs of consecutive codes, each as (first, last)."""
    runs = []
    for code in codes:
        if runs and runs[-1][1] == code - 1:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return runs


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output, sources = sys.argv[1], sys.argv[2:]
    lines = ["# The characters the programs' texts can write (cmake/fontcharacters.py).\n"]
    for first, last in ranges(characters_of(sources)):
        shown = "".join(chr(c) for c in range(first, last + 1)) if last - first < 8 else \
            "%s…%s" % (chr(first), chr(last))
        code = "U+%04X" % first if first == last else "U+%04X-%04X" % (first, last)
        lines.append("%s  # %s\n" % (code, shown.replace("\u00a0", "<no-break space>")))
    with open(output, "w", encoding="utf-8") as out:
        out.writelines(lines)


if __name__ == "__main__":
    main()
