# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Both programs' pages of the browser build in headless Chromium, used as a user would:
coefficients typed or pasted into the boxes, buttons clicked or pressed from the keyboard,
the result box read by copying it. The areas come from the reference table, the layout is
compared with the desktop's screenshots. The page folder itself: what two pages put on the
wire, the progress bar and a failed download, the programs without a network after a first
visit, a new version taking the kept one's place, and the web app manifests.

usage: test_browser.py --folder WEB --reference expected.tsv --publish publish-web.cmake
                       --desktop docs --screenshots DIR [TEST...]
"""

import argparse
import base64
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Chromium, Page, Server  # noqa: E402

CONTROL = 2  # DevTools' modifier bit for the Control key
SHIFT = 8  # and for the Shift key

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

# The programs' Russian names, as their menu entries give them.
TITLES = {"areaplot": "Площадь под параболой", "crossplot": "Площадь между параболой и прямой"}

# The title bar of the active window, as the browser's Qt draws it.
ACTIVE_TITLE_BAR = (48, 140, 198)

# What both pages opened one after the other may put on the wire, gzipped.
WIRE_GOAL = 3_000_000

# What a screen reader finds of each window, by the names the desktop gives its controls:
# the input boxes in the keyboard's order, the buttons by their captions, the result box.
ACCESSIBLE_BOXES = {
    "areaplot": ["коэффициент a", "коэффициент b", "коэффициент c", "нижняя граница x0",
                 "верхняя граница xn"],
    "crossplot": ["коэффициент a", "коэффициент b", "коэффициент c", "коэффициент k",
                  "коэффициент m"],
}
ACCESSIBLE_BUTTONS = ["Построить график", "Вычислить площадь", "ВЫХОД"]
RESULT_BOX = "площадь фигуры"
CANVAS = "График"
EMPTY_GRAPH = "Пусто: введите коэффициенты и нажмите «Построить график»."
# A figure typed into each program's boxes, and what the canvas then says (as the desktop's
# AT-SPI test has it).
FIGURES = {
    "areaplot": (["1", "-2", "1", "0", "2.5"],
                 "Оси x от -5 до 5 и y от -8 до 8. "
                 "Парабола f(x) = a·x² + b·x + c, где a = 1, b = -2, c = 1. "
                 "Красные вертикальные линии отмечают границы интегрирования x0 = 0 и "
                 "xn = 2.5."),
    "crossplot": (["1", "0", "0", "0", "4"],
                  "Оси x от -5 до 5 и y от -8 до 8. "
                  "Парабола f(x) = a·x² + b·x + c, где a = 1, b = 0, c = 0. "
                  "Прямая g(x) = k·x + m, где k = 0, m = 4. "
                  "Прямая и парабола пересекаются в точках x1 = -2 и x2 = 2, "
                  "отмеченных красными вертикальными линиями."),
}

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


def active_dialog(shot):
    """Where a dialog that has the keyboard stands in a screenshot of the window, as
    (left, top, right, bottom), or None: the browser's Qt draws the title bar of the active
    window in the highlight colour, and that of any other window in a grey; the program's
    window, inactive under it, shows no line of highlight as long. The dialog is centred on
    the window, so its bottom lies as far below the window's middle as the top of its client
    area lies above it."""
    pixels = subprocess.run(["/usr/bin/convert", shot, "-depth", "8", "rgb:-"],
                            capture_output=True, check=True).stdout
    width, height = WINDOW
    colour = bytes(ACTIVE_TITLE_BAR)
    bar = []  # the rows of the title bar, each with its first and last highlighted column
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        columns = [x for x in range(width) if row[3 * x:3 * x + 3] == colour]
        if len(columns) > 100:
            bar.append((y, columns[0], columns[-1]))
        elif bar:
            break
    if not bar:
        return None
    top, left, right = bar[0]
    return left, top, right, height - (bar[-1][0] + 1)


def open_page(test, server, program, language="en-US", fragment=""):
    """A program's page for a test, closed after it; the test fails if the page threw
    anything it did not catch or reported an error on its console."""
    page = ProgramPage(server, program, language, fragment)
    test.addCleanup(page.close)
    test.addCleanup(lambda: test.assertEqual(page.chromium.page_errors(), [],
                                             "the page reported errors"))
    return page


def canvas_crop(page, shot, colour=None):
    """The canvas's drawing area of a screenshot as its own image file; with colour, the
    number of its pixels of exactly that colour instead."""
    left, top, width, height = (round(v / 15) for v in page.layout["Picture1"])
    crop = "%dx%d+%d+%d" % (width - 8, height - 8, left + 4, top + 4)
    out = shot[:-4] + "-canvas.png"
    subprocess.run(["/usr/bin/convert", shot, "-crop", crop, "+repage", out], check=True)
    if colour is None:
        return out
    result = subprocess.run(["/usr/bin/convert", out, "-fill", "black", "+opaque", colour,
                             "-fill", "white", "-opaque", colour, "-colorspace", "Gray",
                             "-format", "%[fx:round(mean*w*h)]", "info:"],
                            capture_output=True, text=True, check=True)
    return int(result.stdout)


# The page's clipboard as a paste target reads it: each item's types, with the bytes of its
# PNG image, if it has one, in base64.
READ_CLIPBOARD = """
navigator.clipboard.read().then(items => Promise.all(items.map(async item => {
    if (!item.types.includes("image/png"))
        return [item.types, null];
    const bytes = new Uint8Array(await (await item.getType("image/png")).arrayBuffer());
    let text = "";
    for (let i = 0; i < bytes.length; i += 8192)
        text += String.fromCharCode(...bytes.subarray(i, i + 8192));
    return [item.types, btoa(text)];
})))
"""


def clipboard_items(page):
    """The items on the page's clipboard: each its list of types and its PNG image's bytes
    (None without one)."""
    return [(types, None if png is None else base64.b64decode(png))
            for types, png in page.chromium.evaluate(READ_CLIPBOARD)]


def image_size(path):
    result = subprocess.run(["/usr/bin/identify", "-format", "%w %h", path],
                            capture_output=True, text=True, check=True)
    return tuple(map(int, result.stdout.split()))


def pdf_text(pdf):
    """The text a PDF reader finds in a PDF file, its runs of white space made one blank."""
    with tempfile.NamedTemporaryFile(suffix=".pdf") as document:
        document.write(pdf)
        document.flush()
        result = subprocess.run(["pdftotext", "-enc", "UTF-8", document.name, "-"],
                                capture_output=True, check=True)
    return " ".join(result.stdout.decode("utf-8").split())


# The canvas's context menu in the browser, in order.
CANVAS_MENU = ("Копировать график", "Копировать решение", "Сохранить график…",
               "Сохранить работу…", "Открыть работу…", "Копировать ссылку на работу", "Печать…",
               "Отменить последний график", "Очистить график", "Закрашивать фигуру")


class ProgramPage:
    """One program's page in a fresh headless Chromium, at the window's size."""

    def __init__(self, server, program, language="en-US", fragment=""):
        self.server = server
        self.chromium = Chromium(language=language)
        self.page = Page(self.chromium)
        try:
            self.chromium.send("Emulation.setDeviceMetricsOverride", width=WINDOW[0],
                               height=WINDOW[1], deviceScaleFactor=1, mobile=False)
            self.chromium.send("Browser.grantPermissions",
                               permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
            self.open(program, fragment)
        except BaseException:
            self.close()
            raise

    def open(self, program, fragment=""):
        """Goes to a program's page, in the same browser, and waits until it runs; with a
        fragment, to the page's address with it."""
        self.program = program
        self.layout = LAYOUTS[program]
        self.chromium.send("Page.navigate", url=self.server.url + program + ".html" + fragment)
        self.chromium.wait_for("document.body.dataset.state === 'running'")
        # The window is shown once the program's first frame is painted.
        time.sleep(1.0)

    def close(self):
        self.chromium.close()

    def version(self):
        return self.chromium.evaluate("document.body.dataset.version")

    def wait_until_kept(self):
        """Waits until the service worker keeps the folder's files: it is active once the
        whole version is in its cache."""
        self.chromium.wait_for("navigator.serviceWorker.ready.then(r => r.active.state === "
                               "'activated')", timeout=60)

    def go_offline(self):
        """The server stops answering, and the browser sees no network."""
        self.server.offline = True
        self.chromium.send("Network.enable")
        self.chromium.send("Network.emulateNetworkConditions", offline=True, latency=0,
                           downloadThroughput=-1, uploadThroughput=-1)

    def kept_files(self):
        """The caches the page folder's service worker keeps, each with its files' URLs."""
        return self.chromium.evaluate(
            "caches.keys().then(names => Promise.all(names.map(name => caches.open(name)"
            ".then(c => c.keys()).then(rs => [name, rs.map(r => r.url)]))))")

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

    def canvas_command(self, entry, solution=False):
        """Chooses an entry of the canvas's context menu from the keyboard, counting only
        the entries offered, as the keys skip the others: «Копировать решение» is offered
        once an area is shown (solution)."""
        offered = [e for e in CANVAS_MENU if solution or e != "Копировать решение"]
        place = offered.index(entry) + 1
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

    def open(self, program, language="en-US", fragment=""):
        return open_page(self, self.server, program, language, fragment)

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
            with self.subTest(row=row[0]):
                self.check_row(page, row, text_column)

    def check_row(self, page, row, text_column):
        """One row of the reference table typed, drawn and its area computed."""
        typed, expected = row[1].split(" "), unquote(row[text_column])
        page.type_boxes(typed)
        page.click("Command1")
        before = page.screenshot("%s-before-area" % page.program)
        page.click("Command4")
        time.sleep(0.2)
        if not expected:
            self.assertTrue(self.dialog_shown(page, before, "%s-warning" % page.program),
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

    def test_warning_keeps_the_keyboard_after_a_click_outside(self):
        # A warning or a question, as a user meets it who then clicks a box, the result box,
        # the canvas or a button of the window under it to fix a value: it stays in view as
        # it opened, with the keyboard, so Enter closes it; a click on its last button
        # closes it too, and the boxes take typing again.
        no_figure = next(r for r in reference_rows("meeting") if r[0] == "no meeting point")
        first_area = reference_rows("integral")[0][1].split(" ")
        dialogs = (
            # what opens, the program, the graphs drawn before, and what opens it
            ("no-figure", "crossplot", [no_figure[1].split(" ")],
             lambda page: page.click("Command4")),
            ("bad-number", "areaplot", [], lambda page: page.click("Command1")),
            ("clear-question", "areaplot",
             [DESKTOP_STATES["areaplot"][0], ["1", "0", "-4", "1", "2"]],
             lambda page: page.canvas_command("Очистить график")),
        )
        for name, program, graphs, opens in dialogs:
            with self.subTest(dialog=name):
                page = self.open(program)
                for boxes in graphs:
                    page.type_boxes(boxes)
                    page.click("Command1")
                if name == "bad-number":
                    page.type_boxes(first_area[:4] + ["2x"])
                before = page.screenshot("%s-before-%s" % (program, name))
                for outside in ("Text1", "Text2", "Text6", "Picture1", "Command1"):
                    opens(page)
                    time.sleep(0.5)
                    shown = active_dialog(page.screenshot("%s-%s" % (program, name)))
                    self.assertIsNotNone(shown, "nothing opened with the keyboard")
                    page.click(outside)
                    time.sleep(0.5)
                    clicked = page.screenshot("%s-%s-clicked" % (program, name))
                    self.assertEqual(active_dialog(clicked), shown,
                                     "a click on %s hid it or took its keyboard" % outside)
                    page.page.key("Enter")
                    time.sleep(0.3)
                    self.assertFalse(self.dialog_shown(page, before,
                                                       "%s-%s-closed" % (program, name)),
                                     "Enter left it open after a click on " + outside)
                # Its last button, at the bottom right corner.
                opens(page)
                time.sleep(0.5)
                left, top, right, bottom = active_dialog(
                    page.screenshot("%s-%s" % (program, name)))
                page.page.click(right - 45, bottom - 25)
                time.sleep(0.3)
                self.assertFalse(self.dialog_shown(page, before,
                                                   "%s-%s-closed" % (program, name)),
                                 "a click on its last button left it open")
                page.set_box("Text2", "7")
                page.click("Text2")
                self.assertEqual(page.copy_focused(), "7")
                self.assertEqual(page.state(), "running")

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
                page.canvas_command("Печать…")  # no solution is offered before an area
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

    def test_solution_copied_from_the_canvas(self):
        # The worked solution, offered once the area is shown, ends in the result box's text;
        # the page's clipboard gets it as plain text.
        page = self.open("crossplot")
        typed, area = DESKTOP_STATES["crossplot"]
        page.type_boxes(typed)
        page.click("Command1")
        page.click("Command4")
        time.sleep(0.2)
        page.set_clipboard(NOTHING_COPIED)
        page.canvas_command("Копировать решение", solution=True)
        time.sleep(0.3)
        solution = page.chromium.evaluate("navigator.clipboard.readText()").splitlines()
        self.assertTrue(solution[0].startswith("f(x) = a·x² + b·x + c = "), solution)
        self.assertTrue(solution[-1].endswith(" = " + area.strip()), solution)

    def check_graph_on_clipboard(self, page, canvas, name):
        """The page's clipboard holds one item, a PNG image of the canvas's drawing area:
        the pixels of canvas (a crop of a screenshot, canvas_crop's) where they lie in it."""
        items = clipboard_items(page)
        self.assertEqual([types for types, _ in items], [["image/png"]])
        copied = os.path.join(options.screenshots, name + ".png")
        with open(copied, "wb") as out:
            out.write(items[0][1])
        # The drawing area is the canvas inside its sunken frame, the same width all round.
        width, height = (round(v / 15) for v in page.layout["Picture1"][2:])
        copied_width, copied_height = image_size(copied)
        frame = (width - copied_width) / 2
        self.assertEqual((width - copied_width, height - copied_height),
                         (2 * frame, 2 * frame), (copied_width, copied_height))
        self.assertIn(frame, (1, 2, 3), (copied_width, copied_height))
        inset = 4 - int(frame)  # where canvas_crop starts inside the drawing area
        crop = "%dx%d+%d+%d" % (width - 8, height - 8, inset, inset)
        cropped = copied[:-4] + "-crop.png"
        subprocess.run(["/usr/bin/convert", copied, "-crop", crop, "+repage", cropped],
                       check=True)
        self.assertEqual(differing_pixels(canvas, cropped, "1%"), 0)

    def test_graph_copied_as_one_png(self):
        # «Копировать график» from the canvas's menu and Ctrl+C on the canvas put its picture
        # on the page's clipboard as one PNG image, the item a paste into a document or a
        # chat takes as a picture, in place of what the clipboard held. Qt's own clipboard
        # holds a box's text before each, which the copy event of Ctrl+C carries.
        page = self.open("areaplot")
        page.type_boxes(DESKTOP_STATES["areaplot"][0])
        page.click("Command1")
        for way in ("menu", "Ctrl+C"):
            with self.subTest(way=way):
                page.click("Text1")
                self.assertEqual(page.copy_focused(), DESKTOP_STATES["areaplot"][0][0])
                page.set_clipboard(NOTHING_COPIED)
                if way == "menu":
                    page.canvas_command("Копировать график")
                else:
                    page.click("Picture1")
                    # The pointer away again, with its readout: the canvas keeps the focus.
                    page.chromium.send("Input.dispatchMouseEvent", type="mouseMoved", x=5, y=5)
                    page.page.key("c", CONTROL)
                time.sleep(0.5)
                shot = page.screenshot("areaplot-copied-by-%s" % way)
                self.check_graph_on_clipboard(page, canvas_crop(page, shot),
                                              "areaplot-clipboard-by-%s" % way)
                self.assertEqual(page.state(), "running")

    def test_refused_copy_of_the_graph_is_told(self):
        # A browser that keeps its clipboard from the page: the copy says so in a warning,
        # and the clipboard keeps what it held.
        page = self.open("crossplot")
        page.type_boxes(DESKTOP_STATES["crossplot"][0])
        page.click("Command1")
        page.set_clipboard(NOTHING_COPIED)
        for unsanitized in (False, True):
            page.chromium.send("Browser.setPermission", setting="denied",
                               permission={"name": "clipboard-write",
                                           "allowWithoutSanitization": unsanitized})
        before = page.screenshot("crossplot-before-refused-copy")
        page.canvas_command("Копировать график")
        time.sleep(0.5)
        self.assertTrue(self.dialog_shown(page, before, "crossplot-copy-refused"),
                        "no warning that the graph was not copied")
        page.page.key("Enter")
        time.sleep(0.3)
        page.chromium.send("Browser.grantPermissions",
                           permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.assertEqual(page.chromium.evaluate("navigator.clipboard.readText()"),
                         NOTHING_COPIED)
        self.assertEqual(page.state(), "running")

    def test_printed_page_writes_the_integral_sign(self):
        # The page a save writes and the browser prints says its solution in the embedded
        # fonts, every sign in them: the integral from the typed bounds, as a PDF reader
        # reads it.
        page = self.open("areaplot")
        page.type_boxes(DESKTOP_STATES["areaplot"][0])  # from -1 to 2.5
        page.click("Command1")
        page.canvas_command("Печать…")  # no solution is offered before an area
        page.chromium.wait_for(
            "document.getElementById('printFrame')?.dataset.state === 'printed'", timeout=20)
        document = page.chromium.evaluate(
            "fetch(document.getElementById('printFrame').src)"
            ".then(r => r.arrayBuffer()).then(b => btoa(String.fromCharCode("
            "...new Uint8Array(b))))")
        text = pdf_text(base64.b64decode(document))
        self.assertIn("S = ∫ от -1 до 2.5 f(x) dx", text)

    def test_shading_undo_and_clear(self):
        # The figure tinted by the area command with the option on, a graph taken back to
        # the pixels before it, and the canvas cleared after the question, as on the desktop.
        tint = "rgb(188,210,255)"  # the figure's tint over the white ground
        page = self.open("crossplot")
        page.type_boxes(DESKTOP_STATES["crossplot"][0])
        page.click("Command1")
        page.canvas_command("Закрашивать фигуру")  # on; no solution offered yet
        time.sleep(0.2)
        page.click("Command4")
        time.sleep(0.2)
        shaded = page.screenshot("crossplot-shaded")
        self.assertGreater(canvas_crop(page, shaded, tint), 2000, "no figure tinted")
        page.type_boxes(["1", "0", "-4", "1", "2"])
        page.click("Command1")
        page.canvas_command("Отменить последний график")
        time.sleep(0.2)
        undone = page.screenshot("crossplot-undone")
        self.assertEqual(differing_pixels(canvas_crop(page, shaded), canvas_crop(page, undone),
                                          "0%"), 0)
        page.click("Command1")
        before = page.screenshot("crossplot-before-clear")
        page.canvas_command("Очистить график")  # which asks: two graphs are drawn
        time.sleep(0.5)
        self.assertTrue(self.dialog_shown(page, before, "crossplot-clear-question"),
                        "no question before two graphs were cleared")
        page.page.key("Tab", SHIFT)  # from «Нет», the default, to «Да»
        page.page.key(" ")
        time.sleep(0.3)
        cleared = page.screenshot("crossplot-cleared")
        self.assertEqual(canvas_crop(page, cleared, "white"),
                         (round(page.layout["Picture1"][2] / 15) - 8) *
                         (round(page.layout["Picture1"][3] / 15) - 8))
        self.assertEqual(page.state(), "running")

    def test_readout_follows_the_pointer_and_the_keys(self):
        # The pointer on the vertex of x² − 4 puts the marker there, and the keys move it
        # along the curve; neither leaves a pixel behind on the canvas once it is gone.
        marker = "rgb(0,80,200)"
        page = self.open("areaplot")
        page.type_boxes(["1", "0", "-4", "-1", "2"])
        page.click("Command1")
        time.sleep(0.2)
        plain = canvas_crop(page, page.screenshot("areaplot-readout-before"))
        # The vertex's pixel, (218, 333) in the drawing area inside the canvas's two-pixel
        # frame: 43.6 pixels to a unit across, 27.75 down.
        left, top = (round(v / 15) + 2 for v in page.layout["Picture1"][:2])
        for x, y in ((left + 218, top + 333), (left + 220, top + 331)):
            page.chromium.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
            time.sleep(0.2)
            shot = page.screenshot("areaplot-readout-pointer")
            self.assertGreater(canvas_crop(page, shot, marker), 4, "no marker at the pointer")
        page.chromium.send("Input.dispatchMouseEvent", type="mouseMoved", x=5, y=5)
        time.sleep(0.2)
        away = canvas_crop(page, page.screenshot("areaplot-readout-away"))
        self.assertEqual(differing_pixels(plain, away, "0%"), 0)
        # The same graph again changes no pixel; Tab goes on from its button to the canvas.
        page.click("Command1")
        page.page.key("Tab")
        for key in ("ArrowRight", "ArrowRight", "PageDown"):
            page.page.key(key)
        time.sleep(0.2)
        shot = page.screenshot("areaplot-readout-keys")
        self.assertGreater(canvas_crop(page, shot, marker), 4, "no marker after the keys")
        page.page.key("Escape")
        time.sleep(0.2)
        hidden = canvas_crop(page, page.screenshot("areaplot-readout-hidden"))
        self.assertEqual(differing_pixels(plain, hidden, "0%"), 0)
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
                page.canvas_command("Сохранить график…")  # no solution offered yet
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

    def drawn_work(self, program):
        """A page with two graphs of program drawn, the first shaded, and a box typed but not
        drawn: the canvas's drawing area and the box's text, as the work keeps them."""
        page = self.open(program)
        page.type_boxes(DESKTOP_STATES[program][0])
        page.click("Command1")
        page.canvas_command("Закрашивать фигуру")
        page.click("Command4")
        page.type_boxes(["1", "0", "-4", "-2", "2"] if program == "areaplot"
                        else ["1", "0", "-4", "1", "2"])
        page.click("Command1")
        page.set_box("Text1", "0,5")
        time.sleep(0.2)
        return page, canvas_crop(page, page.screenshot("%s-work" % program))

    def assert_work_shown(self, page, canvas, name):
        """The page shows the drawn work's canvas and boxes, and the result box as at the
        start."""
        shot = page.screenshot(name)
        self.assertEqual(differing_pixels(canvas, canvas_crop(page, shot), "0%"), 0,
                         "the canvas is not the one the work was made on")
        page.click("Text1")
        self.assertEqual(page.copy_focused(), "0,5")
        self.assertTrue(page.box_is_blank("Text6"))

    def test_link_draws_the_same_work_and_a_cut_one_nothing(self):
        page, canvas = self.drawn_work("crossplot")
        page.set_clipboard(NOTHING_COPIED)
        page.canvas_command("Копировать ссылку на работу")
        time.sleep(0.3)
        link = page.chromium.evaluate("navigator.clipboard.readText()")
        self.assertTrue(link.startswith(self.server.url + "crossplot.html#w1."), link)

        # Opened in a new browser, as a link in a post is.
        opened = self.open("crossplot", fragment=link[link.index("#"):])
        self.assert_work_shown(opened, canvas, "crossplot-link-opened")

        # Cut where a mail program breaks a long line, and opened in a page that runs: a
        # warning, and nothing drawn.
        cut = self.open("crossplot")
        blank = canvas_crop(cut, cut.screenshot("crossplot-link-before"))
        cut.chromium.send("Page.navigate", url=link[:len(link) - 10])
        cut.chromium.wait_for("document.body.dataset.state === 'running'")
        time.sleep(1.0)
        shot = cut.screenshot("crossplot-link-cut")
        self.assertIsNotNone(active_dialog(shot), "no warning for a link cut short")
        cut.page.key("Enter")
        time.sleep(0.3)
        after = canvas_crop(cut, cut.screenshot("crossplot-link-cut-closed"))
        self.assertEqual(differing_pixels(blank, after, "0%"), 0, "a cut link drew something")

    def test_work_downloaded_then_chosen_and_dropped(self):
        page, canvas = self.drawn_work("areaplot")
        folder = tempfile.mkdtemp(prefix="calculusplots-work-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        page.chromium.send("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        page.canvas_command("Сохранить работу…")
        deadline = time.monotonic() + 20
        done = []
        while time.monotonic() < deadline and not done:
            done = [n for n in os.listdir(folder) if not n.endswith(".crdownload")]
            time.sleep(0.2)
        self.assertEqual(done, ["areaplot.areaplot"])
        path = os.path.join(folder, done[0])
        with open(path, "rb") as saved:
            work = saved.read()
        self.assertTrue(work.startswith(b'{\n    "format": "areaplot",\n    "version": 1,\n'))

        chosen = self.open("areaplot")
        chosen.chromium.send("Page.setInterceptFileChooserDialog", enabled=True)
        chosen.canvas_command("Открыть работу…")
        time.sleep(0.3)
        root = chosen.chromium.send("DOM.getDocument")["root"]["nodeId"]
        node = chosen.chromium.send("DOM.querySelector", nodeId=root, selector="#workFile")
        self.assertTrue(node.get("nodeId"), "no file dialog offered")
        chosen.chromium.send("DOM.setFileInputFiles", files=[path], nodeId=node["nodeId"])
        time.sleep(1.0)
        self.assert_work_shown(chosen, canvas, "areaplot-work-chosen")

        # Dropped on the canvas: the page opens it, and the browser stays on the page.
        dropped = self.open("areaplot")
        x, y = dropped.centre("Picture1")
        dropped.chromium.evaluate("""(() => {
            const data = new DataTransfer();
            data.items.add(new File([Uint8Array.from(atob(%s), c => c.charCodeAt(0))],
                                    "dropped.areaplot"));
            const target = document.elementFromPoint(%d, %d);
            for (const type of ["dragenter", "dragover", "drop"])
                target.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true,
                                                           cancelable: true,
                                                           clientX: %d, clientY: %d }));
        })()""" % (json.dumps(base64.b64encode(work).decode()), x, y, x, y))
        time.sleep(1.0)
        self.assert_work_shown(dropped, canvas, "areaplot-work-dropped")
        self.assertEqual(dropped.state(), "running")


class ScreenReader:
    """A page as a screen reader meets it: Chromium's accessibility tree, read whole through
    DevTools, and its items used as a screen reader's browse mode uses them."""

    def __init__(self, chromium):
        self.chromium = chromium
        chromium.send("DOM.enable")
        chromium.send("Accessibility.enable")

    def tree(self):
        """The items a screen reader sees: those Chromium does not ignore, each a dict of
        role, name, value, description, its properties, the text of what it holds, and the
        page node it stands for."""
        nodes = self.chromium.send("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}

        def text(node):
            if node.get("ignored"):
                return ""
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)

        items = []
        for node in nodes:
            if node.get("ignored"):
                continue
            items.append({
                "role": node.get("role", {}).get("value"),
                "name": node.get("name", {}).get("value", ""),
                "value": node.get("value", {}).get("value", ""),
                "description": node.get("description", {}).get("value", ""),
                "properties": {p["name"]: p["value"].get("value")
                               for p in node.get("properties", [])},
                "text": text(node),
                "node": node.get("backendDOMNodeId"),
            })
        return items

    def find(self, role, name=None, items=None):
        found = [i for i in (items or self.tree()) if i["role"] == role and
                 (name is None or i["name"] == name)]
        return found

    def one(self, role, name=None, items=None):
        found = self.find(role, name, items)
        assert len(found) == 1, "%d items %s %r in %r" % (len(found), role, name, [
            (i["role"], i["name"]) for i in (items or self.tree())])
        return found[0]

    def call(self, item, function):
        """Calls function(this) on the page node an item stands for."""
        remote = self.chromium.send("DOM.resolveNode", backendNodeId=item["node"])
        return self.chromium.send("Runtime.callFunctionOn", objectId=remote["object"]["objectId"],
                                  functionDeclaration=function, returnByValue=True)

    def type_into(self, item, text):
        """Focuses an editable item, selects what it holds and types text over it, as keys
        typed in a screen reader's forms mode reach the box."""
        self.chromium.send("DOM.focus", backendNodeId=item["node"])
        self.call(item, "function() { this.select(); }")
        self.chromium.send("Input.insertText", text=text)

    def press(self, item):
        """A button's default action, as a screen reader does it."""
        self.chromium.send("DOM.focus", backendNodeId=item["node"])
        self.call(item, "function() { this.click(); }")
        time.sleep(0.3)

    def heard(self, items=None):
        """What the page's live region last said."""
        return self.one("status", items=items)["text"].strip(" \u00a0")


class AccessibilityTest(unittest.TestCase):
    """Both pages as a screen reader in Chromium reads and uses them."""

    @classmethod
    def setUpClass(cls):
        os.makedirs(options.screenshots, exist_ok=True)
        cls.server = Server(options.folder)

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def open(self, program):
        page = open_page(self, self.server, program)
        return page, ScreenReader(page.chromium)

    def test_every_item_is_found_with_its_name(self):
        for program in LAYOUTS:
            with self.subTest(program=program):
                page, reader = self.open(program)
                items = reader.tree()
                for name in ACCESSIBLE_BOXES[program]:
                    box = reader.one("textbox", name, items)
                    self.assertNotEqual(box["properties"].get("readonly"), True, name)
                    self.assertEqual(box["properties"].get("editable"), "plaintext", name)
                for caption in ACCESSIBLE_BUTTONS:
                    reader.one("button", caption, items)
                result = reader.one("textbox", RESULT_BOX, items)
                self.assertEqual(result["properties"].get("readonly"), True)
                canvas = reader.one("image", CANVAS, items)
                self.assertEqual(canvas["description"], EMPTY_GRAPH)
                # The boxes show what the window's boxes hold.
                page.set_box("Text2", "7")
                time.sleep(0.2)
                self.assertEqual(reader.one("textbox", ACCESSIBLE_BOXES[program][1])["value"],
                                 "7")

    def test_area_typed_through_the_tree_is_heard(self):
        rows = {"areaplot": (reference_rows("integral")[0], 4),
                "crossplot": (reference_rows("meeting")[0], 8)}
        for program in LAYOUTS:
            with self.subTest(program=program):
                page, reader = self.open(program)
                # The figure whose description the desktop's test knows: drawn, it is said.
                typed, description = FIGURES[program]
                for name, text in zip(ACCESSIBLE_BOXES[program], typed):
                    reader.type_into(reader.one("textbox", name), text)
                reader.press(reader.one("button", "Построить график"))
                items = reader.tree()
                self.assertEqual(reader.one("image", CANVAS, items)["description"], description)
                self.assertEqual(reader.heard(items), description)
                # Drawn again, it is said again.
                reader.call(reader.one("status"), "function() { this.textContent = ''; }")
                reader.press(reader.one("button", "Построить график"))
                self.assertEqual(reader.heard(), description)
                # A reference row's area, typed and asked for through the tree alone.
                row, column = rows[program]
                for name, text in zip(ACCESSIBLE_BOXES[program], row[1].split(" ")):
                    reader.type_into(reader.one("textbox", name), text)
                reader.press(reader.one("button", "Построить график"))
                reader.press(reader.one("button", "Вычислить площадь"))
                expected = unquote(row[column])
                items = reader.tree()
                self.assertEqual(reader.one("textbox", RESULT_BOX, items)["value"], expected)
                self.assertEqual(reader.heard(items), "%s: %s" % (RESULT_BOX, expected.strip()))
                # The window's own result box shows the same.
                self.assertEqual(page.result(), expected)
                self.assertEqual(page.state(), "running")

    def test_warning_is_an_alert_dialog_with_its_button(self):
        page, reader = self.open("areaplot")
        names = ACCESSIBLE_BOXES["areaplot"]
        for name, text in zip(names, ["1", "0", "-4", "1", "2x"]):
            reader.type_into(reader.one("textbox", name), text)
        reader.press(reader.one("button", "Построить график"))
        items = reader.tree()
        dialog = reader.one("alertdialog", items=items)
        # Its title names it, its text says what is wrong, as the window's warning does.
        self.assertEqual(dialog["name"], "Ошибка ввода")
        self.assertEqual(dialog["description"],
                         "В поле xn не число: «2x». Введите число, например 1.5 или -2.")
        # Under the warning the window's items are out of reach.
        self.assertEqual(reader.find("textbox", names[0], items), [])
        # The dialog has the keyboard, and «ОК» closes it.
        ok = reader.one("button", "ОК", items)
        self.assertTrue(ok["properties"].get("focused"), "«ОК» does not have the keyboard")
        reader.press(ok)
        items = reader.tree()
        self.assertEqual(reader.find("alertdialog", items=items), [])
        # Back in the box the warning named, with its text selected to be typed over.
        box = reader.one("textbox", names[4], items)
        self.assertTrue(box["properties"].get("focused"), "the box named lost the keyboard")
        self.assertEqual(page.chromium.evaluate(
            "(e => e.value.substring(e.selectionStart, e.selectionEnd))(document.activeElement)"),
            "2x")
        page.page.type("2")
        reader.press(reader.one("button", "Построить график"))
        reader.press(reader.one("button", "Вычислить площадь"))
        self.assertTrue(reader.one("textbox", RESULT_BOX)["value"])
        # A warning the canvas's user meets is found too, and Enter in Qt's dialog closes it.
        page.set_box("Text5", "2y")
        page.click("Command1")
        time.sleep(0.3)
        reader.one("alertdialog")
        page.page.key("Enter")
        time.sleep(0.3)
        self.assertEqual(reader.find("alertdialog"), [])
        self.assertEqual(page.state(), "running")


def custom_section(name, payload):
    """A WebAssembly custom section, which changes a module's bytes and nothing it does."""
    def leb(n):
        out = bytearray()
        while True:
            byte, n = n & 0x7F, n >> 7
            out.append(byte | (0x80 if n else 0))
            if not n:
                return bytes(out)
    body = leb(len(name)) + name + payload
    return b"\x00" + leb(len(body)) + body


class PageFolderTest(unittest.TestCase):
    """The page folder as a school's network and a browser without a network meet it."""

    @classmethod
    def setUpClass(cls):
        os.makedirs(options.screenshots, exist_ok=True)

    def serve(self, folder=None, **settings):
        server = Server(folder or options.folder, **settings)
        self.addCleanup(server.close)
        return server

    def open(self, server, program):
        return open_page(self, server, program)

    def copy_of_folder(self):
        """A copy of the page folder, which a test may change."""
        folder = tempfile.mkdtemp(prefix="calculusplots-web-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        shutil.copytree(options.folder, folder, dirs_exist_ok=True)
        return folder

    def check_first_row(self, page):
        kind, column = {"areaplot": ("integral", 4), "crossplot": ("meeting", 8)}[page.program]
        row = reference_rows(kind)[0]
        page.type_boxes(row[1].split(" "))
        page.click("Command1")
        page.click("Command4")
        self.assertEqual(page.result(), unquote(row[column]))

    def test_both_pages_fit_the_goal_on_the_wire(self):
        # Both programs opened one after the other, from a server that sends gzip: every byte
        # it sent, the service worker's keeping of the folder included.
        server = self.serve(encodings=("gzip",))
        page = self.open(server, "areaplot")
        page.wait_until_kept()
        page.open("crossplot")
        time.sleep(1.0)
        self.assertLessEqual(server.sent, WIRE_GOAL,
                             "%d bytes on the wire for both pages" % server.sent)
        self.assertEqual(page.state(), "running")

    def test_progress_bar_while_the_module_loads(self):
        server = self.serve()
        chromium = Chromium()
        self.addCleanup(chromium.close)
        chromium.send("Emulation.setDeviceMetricsOverride", width=WINDOW[0], height=WINDOW[1],
                      deviceScaleFactor=1, mobile=False)
        chromium.send("Network.enable")
        # A slow line, so that the bar is seen part-way.
        chromium.send("Network.emulateNetworkConditions", offline=False, latency=40,
                      downloadThroughput=4e6 / 8, uploadThroughput=4e6 / 8)
        chromium.send("Page.navigate", url=server.url + "areaplot.html")
        seen = []
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and len(seen) < 2:
            shown = chromium.evaluate(
                "(p => p && p.value > 0 && p.value < p.max ? [p.value, p.max, "
                "document.getElementById('message').textContent, "
                "document.getElementById('amount').textContent] : null)"
                "(document.getElementById('progress'))")
            if shown and (not seen or shown[0] > seen[-1][0]):
                seen.append(shown)
                if len(seen) == 2:
                    chromium.screenshot(os.path.join(options.screenshots, "areaplot-loading.png"),
                                        clip=(0, 0) + WINDOW)
            time.sleep(0.5)
        self.assertEqual(len(seen), 2, "the bar was not seen growing")
        value, total, message, amount = seen[-1]
        self.assertIn("«%s»" % TITLES["areaplot"], message)
        self.assertIn("загружается", message)
        found = re.fullmatch(r"Получено (\d+,\d) из (\d+,\d) МБ", amount)
        self.assertIsNotNone(found, amount)
        self.assertEqual(found.group(2), ("%.1f" % (total / 1e6)).replace(".", ","))
        self.assertEqual(found.group(1), ("%.1f" % (value / 1e6)).replace(".", ","))
        # The bar counts what crosses the wire: the compressed module the server sent.
        module = os.path.join(options.folder, "calculusplots.wasm")
        self.assertIn(total, [os.path.getsize(module + suffix) for suffix in (".br", ".gz")])
        chromium.wait_for("document.body.dataset.state === 'running'", timeout=120)
        self.assertEqual(chromium.evaluate("document.getElementById('progress').value"), total)

    def test_failed_download_says_so_and_retries(self):
        server = self.serve()
        server.refused.add("/calculusplots.wasm")
        chromium = Chromium()
        self.addCleanup(chromium.close)
        chromium.send("Emulation.setDeviceMetricsOverride", width=WINDOW[0], height=WINDOW[1],
                      deviceScaleFactor=1, mobile=False)
        chromium.send("Page.navigate", url=server.url + "crossplot.html")
        chromium.wait_for("document.body.dataset.state === 'failed'")
        chromium.screenshot(os.path.join(options.screenshots, "crossplot-failed.png"),
                            clip=(0, 0) + WINDOW)
        text = chromium.evaluate("document.getElementById('status').innerText")
        self.assertIn("Не удалось загрузить программу «%s»" % TITLES["crossplot"], text)
        self.assertIn("нажмите «Повторить»", text)
        # The retry button has the keyboard: Enter loads the page again.
        server.refused.clear()
        Page(chromium).key("Enter")
        chromium.wait_for("document.body.dataset.state === 'running'")

    def test_programs_open_offline_after_a_first_visit(self):
        server = self.serve(self.copy_of_folder())
        page = self.open(server, "areaplot")
        page.wait_until_kept()
        page.go_offline()
        for program in ("areaplot", "crossplot"):
            with self.subTest(program=program):
                page.open(program)
                if program == "areaplot":
                    page.screenshot("areaplot-offline")
                self.check_first_row(page)
        # A link to a work opens from the kept page too. The link is made here as the
        # programs' own format describes it: the work file's bytes packed by zlib behind
        # their length, in URL-safe base64.
        work = json.dumps({"format": "areaplot", "version": 1,
                           "boxes": {"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2"},
                           "graphs": [{"a": "1", "b": "0", "c": "-4", "x0": "-2", "xn": "2",
                                       "shaded": False}]}).encode()
        packed = struct.pack(">I", len(work)) + zlib.compress(work, 9)
        page.open("areaplot", "#w1." + base64.urlsafe_b64encode(packed).decode().rstrip("="))
        page.click("Text3")
        self.assertEqual(page.copy_focused(), "-4")
        left, top, width, height = (round(v / 15) for v in page.layout["Picture1"])
        self.assertLess(canvas_crop(page, page.screenshot("areaplot-offline-link"), "white"),
                        (width - 8) * (height - 8) - 1000, "the link's graph is not drawn")
        page.chromium.send("Page.navigate", url=server.url)
        page.chromium.wait_for("document.querySelectorAll('a[href=\"crossplot.html\"]').length")

    def test_new_version_replaces_the_kept_one(self):
        folder = self.copy_of_folder()
        server = self.serve(folder)
        page = self.open(server, "areaplot")
        page.wait_until_kept()
        first = page.version()
        # A new module, published as the build publishes one.
        with open(os.path.join(folder, "calculusplots.wasm"), "ab") as module:
            module.write(custom_section(b"calculusplots-test", b"a second version"))
        subprocess.run(["cmake", "-D", "folder=" + folder, "-P", options.publish], check=True,
                       capture_output=True)
        # The next visit shows the new version, and the service worker keeps it alone.
        page.open("areaplot")
        second = page.version()
        self.assertNotEqual(second, first)
        page.chromium.wait_for(
            "caches.keys().then(names => names.length === 1 && names[0].endsWith(' %s'))" % second,
            timeout=60)
        [(name, urls)] = page.kept_files()
        self.assertIn(server.url + "calculusplots.wasm?v=" + second, urls)
        self.assertFalse([u for u in urls if first in u], urls)
        # Without a network the new version runs, whole.
        page.go_offline()
        page.open("areaplot")
        self.assertEqual(page.version(), second)
        self.check_first_row(page)

    def test_each_page_has_an_installable_manifest(self):
        server = self.serve()
        page = self.open(server, "areaplot")
        page.wait_until_kept()
        for program in LAYOUTS:
            with self.subTest(program=program):
                page.open(program)
                found = page.chromium.send("Page.getAppManifest")
                self.assertEqual(found["url"], server.url + program + ".webmanifest")
                self.assertEqual(found["errors"], [])
                manifest = json.loads(found["data"])
                self.assertEqual(manifest["name"], TITLES[program])
                self.assertEqual(manifest["start_url"], "./%s.html" % program)
                sizes = []
                for icon in manifest["icons"]:
                    answer = page.chromium.evaluate(
                        "fetch(%s).then(r => [r.ok, r.headers.get('Content-Type')])"
                        % json.dumps(icon["src"]))
                    self.assertEqual(answer, [True, icon["type"]], icon["src"])
                    sizes.append(icon["sizes"])
                self.assertIn("256x256", sizes)
                installable = page.chromium.send("Page.getInstallabilityErrors")
                self.assertEqual(installable["installabilityErrors"], [])


def main():
    global options
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--publish", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--screenshots", required=True)
    options, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
