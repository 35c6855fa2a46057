# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The fonts the browser build embeds keep every character that the programs' texts can
write: those of the worked solutions and areas in the reference tables (written by the
independent reference in tests/reference), and those of the string literals of the
programs' sources. Each subset keeps each of them that its font has; DejaVu Sans, which Qt
falls back to, keeps them all.

usage: test_fonts.py --subsets DIR --originals FONT... --tables TSV... --sources CPP...
"""

import argparse
import os
import sys
import unittest

from fontTools.ttLib import TTFont

options = None


def table_characters(path):
    """The characters of a reference table's rows, its comments left out."""
    with open(path, encoding="utf-8") as table:
        return {c for line in table if not line.startswith("#")
                for c in line.rstrip("\n").replace("\t", "")}


def source_characters(paths):
    """The characters of the sources' texts, as the build collects them."""
    sys.path.insert(0, options.collector)
    import fontcharacters  # noqa: E402
    return {chr(c) for c in fontcharacters.characters_of(paths)}


def cmap(path):
    with TTFont(path) as font:
        return set(map(chr, font.getBestCmap()))


def shown(characters):
    return " ".join("%s U+%04X" % (c, ord(c)) for c in sorted(characters))


class FontSubsetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wanted = set()
        for table in options.tables:
            cls.wanted |= table_characters(table)
        cls.wanted |= source_characters(options.sources)

    def test_the_texts_signs_are_wanted(self):
        # The sources and the tables: the signs of the solutions among what is collected.
        for sign in "∫√−²³·«»…":
            self.assertIn(sign, self.wanted)

    def test_each_subset_keeps_what_its_font_has(self):
        for original in options.originals:
            name = os.path.basename(original)
            with self.subTest(font=name):
                kept = cmap(os.path.join(options.subsets, name))
                lost = (self.wanted & cmap(original)) - kept
                self.assertFalse(lost, "%s lost: %s" % (name, shown(lost)))

    def test_the_fallback_font_keeps_every_character(self):
        fallback = [f for f in options.originals if os.path.basename(f) == "DejaVuSans.ttf"]
        self.assertEqual(len(fallback), 1, options.originals)
        missing = self.wanted - cmap(os.path.join(options.subsets, "DejaVuSans.ttf"))
        self.assertFalse(missing, "DejaVu Sans lacks: " + shown(missing))


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--subsets", required=True)
    parser.add_argument("--collector", required=True, help="the folder of fontcharacters.py")
    parser.add_argument("--originals", nargs="+", required=True)
    parser.add_argument("--tables", nargs="+", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    options, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
