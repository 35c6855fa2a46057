# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Both programs' pages of the browser build in headless Chromium, used as a user would:
coefficients typed or pasted into the boxes, buttons clicked or pressed from the keyboard,
the result box read by copying it. The areas come from the reference table, the layout is
compared with the desktop's screenshots.

usage: test_browser.py --folder WEB --reference expected.tsv --desktop docs --screenshots DIR
"""

import argparse
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Chromium, Page, Server  # noqa: E402

CONTROL = 2  # DevTools' modifier bit for the Control key

# Where the controls stand, in twips as the windows' layouts give them (15 to a pixel).
LAYOUTS = {
    "areaplot": {
        "Text1": (5400, 600, 735, 495), "Text2": (7200, 600, 855, 495),
        "Text3": (8760, 600, 855, 495), "Text4": (1320, 5160, 855, 495),
        "Text5": (1320, 5880, 855, 495), "Text6": (10080, 5640, 2175, 855),
        "Command1": (2040, 8760, 2055, 975), "Command3": (9360, 8760, 2055, 975),
        "Command4": (5520, 8760, 2535, 975), "Picture1": (3240, 1560, 6615, 6735),
    },
    "crossplot": {
        "Text1": (7800, 240, 735, 495), "Text2": (9480, 240, 855, 495),
        "Text3": (11160, 240, 855, 495), "Text4": (8400, 1080, 735, 495),
        "Text5": (9960, 1080, 855, 495), "Text6": (10080, 5640, 2175, 855),
        "Command1": (2040, 8760, 2055, 975), "Command3": (9360, 8760, 2055, 975),
        "Command4": (5520, 8760, 2535, 975), "Picture1": (3240, 1800, 6615, 6735),
    },
}
WINDOW = (824, 687)  # the window's client area: 12360 × 10305 twips

# What the desktop screenshots in docs/ show: the boxes' texts and the area.
DESKTOP_STATES = {
    "areaplot": (["1", "-2", "-1", "-1", "2.5"], "-3.208333"),
    "crossplot": (["-0.5", "1", "3", "0.5", "-1"], " 15.79755"),
}

# Written to the clipboard before a box is copied: a box with nothing to copy leaves it.
NOTHING_COPIED = "(nothing copied)"

options = None


def reference_rows(kind):
    rows = []
    with open(options.reference, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == kind:
                rows.append(fields[1:])
    if not rows:
        raise RuntimeError("no %s rows in %s" % (kind, options.reference))
    return rows


def unquote(text):
    assert text.startswith('"') and text.endswith('"'), text
    return text[1:-1]


def differing_pixels(first, second, fuzz):
    """How many pixels of two same-sized images differ by more than fuzz."""
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", fuzz, first, second, "null:"],
                            capture_output=True, text=True)
    if result.returncode > 1:
        raise RuntimeError("compare: " + result.stderr)
    return int(float(result.stderr.split()[0]))


class ProgramPage:
    """One program's page in a fresh headless Chromium, at the window's size."""

    def __init__(self, server, program, language="en-US"):
        self.program = program
        self.layout = LAYOUTS[program]
        self.chromium = Chromium(language=language)
        self.page = Page(self.chromium)
        try:
            self.chromium.send("Emulation.setDeviceMetricsOverride", width=WINDOW[0],
                               height=WINDOW[1], deviceScaleFactor=1, mobile=False)
            self.chromium.send("Browser.grantPermissions",
                               permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
            self.chromium.send("Page.navigate", url=server.url + program + ".html")
            self.chromium.wait_for("document.body.dataset.state === 'running'")
            # The window is shown once the program's first frame is painted.
            time.sleep(1.0)
        except BaseException:
            self.close()
            raise

    def close(self):
        self.chromium.close()

    def centre(self, name):
        left, top, width, height = self.layout[name]
        return ((left + width / 2) / 15, (top + height / 2) / 15)

    def click(self, name):
        self.page.click(*self.centre(name))
        time.sleep(0.05)

    def set_box(self, name, text):
        """Clicks into a box, selects what it holds and types text over it."""
        self.click(name)
        self.page.key("a", CONTROL)
        if text:
            self.page.type(text)
        else:
            self.page.key("Backspace")

    def type_boxes(self, texts):
        for i, text in enumerate(texts):
            self.set_box("Text%d" % (i + 1), text)

    def set_clipboard(self, text):
        self.chromium.evaluate("navigator.clipboard.writeText(%s)" % repr(text))

    def copy_focused(self, select_all=True):
        """What Ctrl+C copies from the focused box (with Ctrl+A first, all of it)."""
        self.set_clipboard(NOTHING_COPIED)
        if select_all:
            self.page.key("a", CONTROL)
        self.page.key("c", CONTROL)
        time.sleep(0.1)
        return self.chromium.evaluate("navigator.clipboard.readText()")

    def result(self):
        """The result box's text. An empty box copies nothing, and then what Qt last
        copied would be pasted: it is told by its pixels instead."""
        if self.box_is_blank("Text6"):
            return ""
        self.click("Text6")
        text = self.copy_focused()
        return "" if text == NOTHING_COPIED else text

    def box_is_blank(self, name):
        """Whether a box shows nothing: no dark pixel inside its frame."""
        shot = self.screenshot("%s-%s" % (self.program, name))
        left, top, width, height = (round(v / 15) for v in self.layout[name])
        crop = "%dx%d+%d+%d" % (width - 8, height - 8, left + 4, top + 4)
        result = subprocess.run(["/usr/bin/convert", shot, "-crop", crop, "-colorspace", "Gray",
                                 "-format", "%[fx:minima]", "info:"],
                                capture_output=True, text=True, check=True)
        return float(result.stdout) > 0.5

    def canvas_command(self, place):
        """Chooses the canvas's context menu entry at place (1 for the first) from the
        keyboard: «Копировать график», «Копировать решение», «Сохранить график…»,
        «Печать…»."""
        x, y = self.centre("Picture1")
        for kind in ("mousePressed", "mouseReleased"):
            self.chromium.send("Input.dispatchMouseEvent", type=kind, x=x, y=y,
                               button="right", clickCount=1)
        time.sleep(0.3)
        for _ in range(place):
            self.page.key("ArrowDown")
        self.page.key("Enter")

    def screenshot(self, name):
        path = os.path.join(options.screenshots, name + ".png")
        self.chromium.screenshot(path, clip=(0, 0) + WINDOW)
        return path

    def state(self):
        return self.chromium.evaluate("document.body.dataset.state")


class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        os.makedirs(options.screenshots, exist_ok=True)
        cls.server = Server(options.folder)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def open(self, program, language="en-US"):
        page = ProgramPage(self.server, program, language)
        self.addCleanup(page.close)
        return page

    def dialog_shown(self, page, before, name):
        """Whether a window opened over the program's since the screenshot before: much more
        of it changed than the result box alone could."""
        after = page.screenshot(name)
        return differing_pixels(before, after, "3%") > 15000

    def check_reference(self, program, kind, text_column):
        """Every row of the table typed, drawn and its area computed, in one page: each area
        comes from the last graph only. Rows without an area get a warning, closed with
        Enter."""
        page = self.open(program)
        for row in reference_rows(kind):
            name, typed, expected = row[0], row[1].split(" "), unquote(row[text_column])
            with self.subTest(row=name):
                page.type_boxes(typed)
                page.click("Command1")
                before = page.screenshot("%s-before-area" % program)
                page.click("Command4")
                time.sleep(0.2)
                if not expected:
                    self.assertTrue(self.dialog_shown(page, before, "%s-warning" % program),
                                    "no warning for an area beyond the single range")
                    page.page.key("Enter")
                    time.sleep(0.2)
                self.assertEqual(page.result(), expected)
                self.assertEqual(page.state(), "running")

    def test_areaplot_shows_the_reference_areas(self):
        self.check_reference("areaplot", "integral", 4)

    def test_crossplot_shows_the_reference_areas(self):
        self.check_reference("crossplot", "meeting", 8)

    def test_bad_input_is_warned_about_and_selected(self):
        # The first row of each program's table, with a comma in the last box: no decimal
        # separator in an English browser.
        for program, kind, text_column in (("areaplot", "integral", 4),
                                           ("crossplot", "meeting", 8)):
            with self.subTest(program=program):
                row = reference_rows(kind)[0]
                typed = row[1].split(" ")
                page = self.open(program)
                page.type_boxes(typed[:4] + [typed[4] + ",0"])
                before = page.screenshot("%s-before-warning" % program)
                page.click("Command1")
                time.sleep(0.3)
                self.assertTrue(self.dialog_shown(page, before, "%s-bad-input" % program))
                page.page.key("Enter")
                time.sleep(0.3)
                # The warning is gone, and the box it named has the focus with its text
                # selected, ready to be typed over.
                self.assertEqual(page.copy_focused(select_all=False), typed[4] + ",0")
                page.page.type(typed[4])
                page.click("Command1")
                page.click("Command4")
                self.assertEqual(page.result(), unquote(row[text_column]))

    def test_russian_browser_takes_the_decimal_comma(self):
        page = self.open("areaplot", language="ru-RU")
        self.assertEqual(page.chromium.evaluate("navigator.language"), "ru-RU")
        # ∫ x² from 0 to 1.5 = 1.5³/3 = 1.125, with a comma and with a period.
        for upper in ("1,5", "1.5"):
            with self.subTest(upper=upper):
                page.type_boxes(["1", "0", "0", "0", upper])
                page.click("Command1")
                page.click("Command4")
                self.assertEqual(page.result(), " 1.125")

    def test_typeset_minus_typed_and_pasted(self):
        page = self.open("areaplot")
        # ∫ (−x²) from −1 to 2 = −(8 + 1)/3 = −3
        page.type_boxes(["\u22121", "0", "0", "-1", "2"])
        page.set_clipboard("\u22121")
        page.set_box("Text4", "")
        page.page.key("v", CONTROL)
        time.sleep(0.2)
        page.click("Command1")
        page.click("Command4")
        self.assertEqual(page.result(), "-3")

    def test_keyboard_order_and_buttons(self):
        page = self.open("areaplot")
        page.set_box("Text4", "0")
        page.set_box("Text5", "3")
        # Tab goes from the first box through the coefficients to the graph button, which
        # Space presses.
        page.click("Text1")
        page.page.type("1")
        for text in ("0", "0"):
            page.page.key("Tab")
            page.page.type(text)
        page.page.key("Tab")
        page.page.key(" ")
        time.sleep(0.2)
        # From the bounds' boxes Tab goes to the area button, which Enter presses.
        page.set_box("Text5", "3")
        page.page.key("Tab")
        page.page.key("Enter")
        time.sleep(0.2)
        # ∫ x² from 0 to 3 = 9
        self.assertEqual(page.result(), " 9")

    def test_first_box_has_the_focus_from_the_start(self):
        page = self.open("areaplot")
        page.page.type("42")
        page.click("Text1")
        self.assertEqual(page.copy_focused(), "42")

    def test_exit_leaves_a_line_on_the_page(self):
        for program in LAYOUTS:
            with self.subTest(program=program):
                page = self.open(program)
                page.click("Command3")
                page.chromium.wait_for("document.body.dataset.state === 'ended'", timeout=10)
                line = page.chromium.evaluate("document.getElementById('status').textContent")
                self.assertIn("завершена", line)
                self.assertIn("обновите страницу", line)
                canvas = page.chromium.evaluate(
                    "getComputedStyle(document.getElementById('screen')).display")
                self.assertEqual(canvas, "none")

    def test_layout_is_the_desktops(self):
        for program, (texts, area) in DESKTOP_STATES.items():
            with self.subTest(program=program):
                page = self.open(program)
                page.type_boxes(texts)
                page.click("Command1")
                page.click("Command4")
                shot = page.screenshot("%s-chromium" % program)
                desktop = os.path.join(options.desktop, program + ".png")
                # Same size, and the same pixels but for the edges of letters, which two
                # font rasterisers smooth differently, and the focus frame.
                identify = subprocess.run(["identify", "-format", "%w %h", shot],
                                          capture_output=True, text=True, check=True)
                self.assertEqual(identify.stdout, "%d %d" % WINDOW)
                differing = differing_pixels(shot, desktop, "25%")
                self.assertLess(differing, 0.01 * WINDOW[0] * WINDOW[1],
                                "%s differs from %s in %d pixels" % (shot, desktop, differing))
                self.assertEqual(page.result(), area)

    def test_qt_texts_are_russian(self):
        # A box's context menu, whose entries are Qt's own texts: in Russian they are longer
        # («Отменить действие», «Выделить всё»), and the menu is wider than an English one
        # («Undo», «Select All») could be.
        page = self.open("areaplot")
        page.set_box("Text1", "12")
        before = page.screenshot("areaplot-before-menu")
        x, y = page.centre("Text1")
        for kind in ("mousePressed", "mouseReleased"):
            page.chromium.send("Input.dispatchMouseEvent", type=kind, x=x, y=y,
                               button="right", clickCount=1)
        time.sleep(0.3)
        after = page.screenshot("areaplot-context-menu")
        changed = os.path.join(options.screenshots, "areaplot-context-menu-changes.png")
        subprocess.run(["compare", "-fuzz", "3%", before, after, "-compose", "src",
                        "-highlight-color", "black", "-lowlight-color", "white", changed],
                       capture_output=True)
        box = subprocess.run(["/usr/bin/convert", changed, "-trim", "-format", "%w %h", "info:"],
                             capture_output=True, text=True, check=True)
        width, height = map(int, box.stdout.split())
        self.assertGreater(height, 150, "no menu opened")
        self.assertGreater(width, 250, "the menu is too narrow for Qt's Russian texts")
        page.page.key("Escape")

    def test_print_hands_the_saved_pages_pdf_to_the_browser(self):
        for program in LAYOUTS:
            with self.subTest(program=program):
                page = self.open(program)
                page.type_boxes(DESKTOP_STATES[program][0])
                page.click("Command1")
                page.canvas_command(4)
                page.chromium.wait_for(
                    "document.getElementById('printFrame')?.dataset.state === 'printed'",
                    timeout=20)
                page.screenshot("%s-printed" % program)
                # The frame holds the PDF a save writes: one A4 page (210 × 297 mm, so
                # 595.3 × 841.9 points), out of the window's way.
                document = page.chromium.evaluate(
                    "fetch(document.getElementById('printFrame').src)"
                    ".then(r => r.arrayBuffer()).then(b => btoa(String.fromCharCode("
                    "...new Uint8Array(b))))")
                pdf = base64.b64decode(document)
                with open(os.path.join(options.screenshots, "%s-print.pdf" % program),
                          "wb") as out:
                    out.write(pdf)
                self.assertTrue(pdf.startswith(b"%PDF-"), pdf[:16])
                self.assertEqual(pdf.count(b"/Type /Page\n"), 1)
                box = re.search(rb"/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]", pdf)
                self.assertIsNotNone(box)
                self.assertAlmostEqual(float(box.group(1)), 595.3, delta=0.5)
                self.assertAlmostEqual(float(box.group(2)), 841.9, delta=0.5)
                frame = page.chromium.evaluate(
                    "(f => [f.offsetWidth, f.offsetHeight, getComputedStyle(f).opacity])"
                    "(document.getElementById('printFrame'))")
                self.assertEqual(frame, [1, 1, "0"])
                self.assertEqual(page.state(), "running")

    def test_save_downloads_the_chosen_type(self):
        # The types in the order the save dialog lists them, and how their files begin.
        types = (("png", b"\x89PNG\r\n\x1a\n"), ("svg", b"<?xml"), ("pdf", b"%PDF-"))
        page = self.open("areaplot")
        page.type_boxes(DESKTOP_STATES["areaplot"][0])
        page.click("Command1")
        for index, (suffix, start) in enumerate(types):
            with self.subTest(type=suffix):
                folder = tempfile.mkdtemp(prefix="calculusplots-downloads-")
                self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
                page.chromium.send("Browser.setDownloadBehavior", behavior="allow",
                                   downloadPath=folder)
                page.canvas_command(3)
                time.sleep(0.5)
                # The type question's list has the focus, at its first type.
                for _ in range(index):
                    page.page.key("ArrowDown")
                page.page.key("Enter")
                deadline = time.monotonic() + 20
                while time.monotonic() < deadline:
                    done = [n for n in os.listdir(folder) if not n.endswith(".crdownload")]
                    if done:
                        break
                    time.sleep(0.2)
                self.assertEqual(len(done), 1, os.listdir(folder))
                self.assertTrue(done[0].endswith("." + suffix), done[0])
                with open(os.path.join(folder, done[0]), "rb") as saved:
                    self.assertTrue(saved.read(len(start)) == start, done[0])


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--screenshots", required=True)
    options, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
