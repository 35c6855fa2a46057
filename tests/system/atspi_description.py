#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a running program's graph description as a screen reader does, through AT-SPI.

usage: atspi_description.py PROGRAM

Finds the program's window on the accessibility bus, listens for changes of accessible
descriptions, types a figure into the text boxes and presses "Построить график" with
xdotool at the places the bus reports, by a click and then by Enter and keypad Enter, and
checks that the canvas «График» said each time, once, that its description changed, and
what it now says; then moves the keyboard's trace along the curve and checks that each step
was said once, in the readout's words. Exits 0 when all is right.
Run with Debian's /usr/bin/python3, which has pyatspi.
"""

import subprocess
import sys
import time
from pathlib import Path

import pyatspi
from gi.repository import GLib

# The boxes by their accessible names, what is typed into them, and what the canvas must
# then say: the numbers as the result box shows them.
FIGURES = {
    "areaplot": (
        [("коэффициент a", "1"), ("коэффициент b", "-2"), ("коэффициент c", "1"),
         ("нижняя граница x0", "0"), ("верхняя граница xn", "2.5")],
        "Оси x от -5 до 5 и y от -8 до 8. "
        "Парабола f(x) = a·x² + b·x + c, где a = 1, b = -2, c = 1. "
        "Красные вертикальные линии отмечают границы интегрирования x0 = 0 и xn = 2.5.",
    ),
    "crossplot": (
        [("коэффициент a", "1"), ("коэффициент b", "0"), ("коэффициент c", "0"),
         ("коэффициент k", "0"), ("коэффициент m", "4")],
        "Оси x от -5 до 5 и y от -8 до 8. "
        "Парабола f(x) = a·x² + b·x + c, где a = 1, b = 0, c = 0. "
        "Прямая g(x) = k·x + m, где k = 0, m = 4. "
        "Прямая и парабола пересекаются в точках x1 = -2 и x2 = 2, "
        "отмеченных красными вертикальными линиями.",
    ),
}
# What the canvas says as the keyboard traces the curve from the middle of the grid: Right
# starts the trace at x = 0, the next Right moves it one pixel column on.
TRACE = {
    "areaplot": ["x = 0; f(x) = 1; пересечение с осью y, x0", "x = 0.02; f(x) = 0.9604"],
    "crossplot": ["x = 0; f(x) = 0; корень, вершина", "x = 0.02; f(x) = 0.0004"],
}
EMPTY = "Пусто: введите коэффициенты и нажмите «Построить график»."
CANVAS = "График"
GRAPH_BUTTON = "Построить график"


def fail(message):
    print(f"{PROGRAM}: {message}")
    sys.exit(1)


def find_application(name, seconds=20):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    fail("not found on the accessibility bus")


def find(root, role, name):
    match = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
    if match is None:
        fail(f"no {role} named {name!r}")
    return match


def centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def xdotool(*args, stdin=None):
    subprocess.run(["xdotool", *args], input=stdin, text=True, check=True)


def click(accessible):
    x, y = centre(accessible)
    xdotool("mousemove", str(x), str(y), "click", "1")


def run_loop_until(done, seconds):
    """Runs the GLib main loop, which delivers AT-SPI events, until done() or the time is up."""
    loop = GLib.MainLoop()
    deadline = time.monotonic() + seconds

    def check():
        if done() or time.monotonic() > deadline:
            loop.quit()
            return False
        return True

    GLib.timeout_add(20, check)
    loop.run()
    return done()


def menu_name(program):
    """What a screen reader calls the program: its menu entry's Russian name."""
    entry = (Path(__file__).resolve().parents[2] / program / "data"
             / f"org.calculusplots.{program}.desktop")
    for line in entry.read_text(encoding="utf-8").splitlines():
        if line.startswith("Name[ru]="):
            return line[len("Name[ru]="):]
    fail(f"{entry} has no Name[ru]")


PROGRAM = sys.argv[1]
if PROGRAM not in FIGURES:
    print(f"{PROGRAM}: no figure for this program here, not checked")
    sys.exit(0)
boxes, expected = FIGURES[PROGRAM]

app = find_application(menu_name(PROGRAM))
canvas = find(app, pyatspi.ROLE_IMAGE, CANVAS)
if canvas.description != EMPTY:
    fail(f"before any graph the canvas says {canvas.description!r}")

changes = []


def on_change(event):
    if event.source is not None and event.source.name == CANVAS:
        changes.append(event.source.description)


pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
# The program learns of the new listener through the registry; give that a moment.
run_loop_until(lambda: False, 2.0)

for name, text in boxes:
    click(find(app, pyatspi.ROLE_TEXT, name))
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "5", "--file", "-", stdin=text)
# Enter in a text box presses no button: the count below stays at one per graph.
xdotool("key", "Return", "KP_Enter")
button = find(app, pyatspi.ROLE_PUSH_BUTTON, GRAPH_BUTTON)
# The button takes the focus when clicked; then Enter and keypad Enter press it again. The
# same figure drawn again is announced again too, once each time.
presses = [
    ("a click", lambda: click(button)),
    ("keypad Enter", lambda: xdotool("key", "KP_Enter")),
    ("Enter", lambda: xdotool("key", "Return")),
]
for count, (how, press) in enumerate(presses, start=1):
    press()
    run_loop_until(lambda: len(changes) >= count, 10.0)
    run_loop_until(lambda: False, 0.5)  # time for a second, unwanted event
    if len(changes) != count:
        fail(f"after graph {count}, pressed with {how}, the canvas had sent "
             f"{len(changes)} description-changed events in all, expected {count}")

# What a screen reader reads on each announcement, and afterwards.
for description in changes + [canvas.description]:
    if description != expected:
        fail(f"the canvas says\n  {description!r}\nexpected\n  {expected!r}")

# The trace: Tab from the button to the canvas, Right twice and Escape, each move heard once
# with what the readout says, and the graph's description again at the end.
del changes[:]
xdotool("key", "Tab")
steps = TRACE[PROGRAM] + [expected]
for count, key in enumerate(["Right", "Right", "Escape"], start=1):
    xdotool("key", key)
    run_loop_until(lambda: len(changes) >= count, 10.0)
    run_loop_until(lambda: False, 0.3)
    if changes != steps[:count]:
        fail(f"after {key} the canvas said {changes!r}, expected {steps[:count]!r}")
if canvas.description != expected:
    fail(f"after the trace the canvas says {canvas.description!r}")
print(f"{PROGRAM}: the canvas announced and described each graph and each trace step "
      "through AT-SPI")
