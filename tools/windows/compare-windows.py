#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the pictures of the Linux and the Windows main window (X window
dumps): the same size, and the same pixels but for a small share, since the
two toolkit styles draw text and frames a little apart. Writes both as PNG
and the places that differ as a third picture into OUT.

    compare-windows.py LINUX.xwd WINDOWS.xwd OUT"""
import struct
import sys
import zlib
from pathlib import Path

# The share of pixels that may differ: text antialiasing and focus frames.
MAX_DIFFERENT = 0.05


def read_xwd(path):
    data = Path(path).read_bytes()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    byte_order = fields[7]
    pixels = data[header_size + ncolors * 12:]
    if bits_per_pixel != 32:
        raise SystemExit(f"{path} : {bits_per_pixel} bits par point, 32 attendus")
    rows = []
    for y in range(height):
        row = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
        rgb = bytearray()
        for x in range(width):
            b0, b1, b2, b3 = row[4 * x:4 * x + 4]
            rgb += bytes((b2, b1, b0)) if byte_order == 0 else bytes((b1, b2, b3))
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + row for row in rows)
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" +
                           chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(linux, windows, out):
    wl, hl, rl = read_xwd(linux)
    ww, hw, rw = read_xwd(windows)
    write_png(Path(out) / "linux.png", wl, hl, rl)
    write_png(Path(out) / "windows.png", ww, hw, rw)
    if (wl, hl) != (ww, hw):
        print(f"fenêtre : {wl} × {hl} sous Linux, {ww} × {hw} sous Windows")
        return 1
    different = 0
    marks = []
    for a, b in zip(rl, rw):
        mark = bytearray()
        for x in range(wl):
            apart = max(abs(a[3 * x + i] - b[3 * x + i]) for i in range(3)) > 48
            different += apart
            mark += b"\xff\x00\x00" if apart else bytes(a[3 * x:3 * x + 3])
        marks.append(bytes(mark))
    write_png(Path(out) / "differences.png", wl, hl, marks)
    share = different / (wl * hl)
    print(f"fenêtre : {wl} × {hl} sur les deux systèmes, {share:.1%} des points diffèrent")
    return 0 if share <= MAX_DIFFERENT else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
