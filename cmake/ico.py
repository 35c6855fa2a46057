# SPDX-FileCopyrightText: 2026 The calculusplots developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes a Windows icon (.ico) that holds the given PNG images as they are.

usage: ico.py OUTPUT.ico IMAGE.png...

Each image is stored whole, as Windows Vista and later read them; the directory entry
takes the size from the PNG's header (0 stands for 256 pixels).
"""
import struct
import sys


def main():
    output, images = sys.argv[1], [open(name, "rb").read() for name in sys.argv[2:]]
    header = struct.pack("<HHH", 0, 1, len(images))
    entries = b""
    offset = len(header) + 16 * len(images)
    for data in images:
        if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
            sys.exit(f"ico.py: not a PNG image: {data[:8]!r}")
        width, height = struct.unpack(">II", data[16:24])
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                               len(data), offset)
        offset += len(data)
    with open(output, "wb") as ico:
        ico.write(header + entries + b"".join(images))


main()
