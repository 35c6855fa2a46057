#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lets the exact reference follow what tst_randomuse did in a window, and compares.

    randomuse_reference.py REFERENCE_PY RECORD...

Each RECORD is what tst_randomuse wrote for one program: a first line "PROGRAM seed N",
then one line per action, "STEP type BOX HEX", "STEP graph stored|refused" or
"STEP area [message ]\"TEXT\"" (what the window showed: a message or not, and Text6),
and a last line "end ...". The actions go to "REFERENCE_PY --replay PROGRAM"; every
graph command must have been refused with a message exactly where the reference refuses it,
and every area command must have left exactly the reference's text in Text6, with a
message exactly where that text is empty. Prints one line per program; on a difference,
the step, the seed and both sides, and exits with status 1.
"""

import re
import subprocess
import sys

AREA = re.compile(r'(message )?"(.*)"\Z')


def check(reference, path):
    """Compares one record with the reference; returns the lines that say what differs."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = lines[0].split() if lines else []
    if len(head) != 3 or head[1] != "seed":
        return [f"{path}: no \"PROGRAM seed N\" line first"]
    program, seed = head[0], head[2]
    if not lines[-1].startswith("end "):
        return [f"{path}: the record stops before its end line"]

    actions = []   # the reference's input
    observed = []  # (step, what, message, text) for each graph and area command
    for line in lines[1:-1]:
        step, what, rest = (line.split(" ", 2) + ["", ""])[:3]
        if what == "type":
            actions.append("type " + rest)
        elif what == "graph" and rest in ("stored", "refused"):
            actions.append("graph")
            observed.append((step, what, rest == "refused", None))
        elif what == "area" and AREA.match(rest):
            actions.append("area")
            match = AREA.match(rest)
            observed.append((step, what, match.group(1) is not None, match.group(2)))
        else:
            return [f"{path}: cannot read the line {line!r}"]

    replay = subprocess.run([sys.executable, reference, "--replay", program],
                            input="\n".join(actions) + "\n", capture_output=True, text=True,
                            check=False)
    if replay.returncode != 0:
        return [f"{program}: the reference failed: {replay.stderr.strip()}"]
    expected = replay.stdout.splitlines()
    if len(expected) != len(observed):
        return [f"{program}: {len(observed)} graph and area commands, "
                f"the reference answered {len(expected)} lines"]

    differences = []
    areas = 0
    for (step, what, message, text), answer in zip(observed, expected):
        where = f"{program}: seed {seed}, step {step} ({what})"
        if what == "graph":
            if message != (answer == "refused"):
                shown = "refused" if message else "stored"
                differences.append(f"{where}: the window {shown}, the reference says {answer}")
            continue
        wanted = answer[1:-1]
        if text != wanted:
            differences.append(f'{where}: Text6 = "{text}", the reference says "{wanted}"')
        elif message != (wanted == ""):
            differences.append(f"{where}: {'a' if message else 'no'} message, "
                               f'the reference says "{wanted}"')
        areas += wanted != ""
    if not differences:
        print(f"{program}: seed {seed}, {len(actions)} actions, {len(observed)} graph and "
              f"area commands, {areas} areas shown, all as the reference says")
    return differences


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    differences = []
    for path in sys.argv[2:]:
        differences += check(sys.argv[1], path)
    for line in differences[:50]:
        print(line)
    if len(differences) > 50:
        print(f"... and {len(differences) - 50} more differences")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
