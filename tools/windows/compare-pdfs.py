#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares two PDFs of the same labels: the same words in the same order,
each at the same place to 0.1 mm, and the same rendered pages (a pixel may
differ by a few grey levels where two rasterisers round an edge apart).

    compare-pdfs.py LINUX.pdf WINDOWS.pdf

Prints what differs, in French, and ends with status 1 when anything does."""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

TOLERANCE_PT = 0.1 / 25.4 * 72  # 0.1 mm
WORD = re.compile(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>')


def words(pdf):
    text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                          capture_output=True, text=True).stdout
    pages = text.split("<page ")[1:]
    return [[(m.group(5), tuple(float(m.group(i)) for i in range(1, 5)))
             for m in WORD.finditer(page)] for page in pages]


def pages(pdf, folder, name):
    subprocess.run(["pdftoppm", "-r", "50", "-gray", pdf, str(Path(folder) / name)], check=True)
    return sorted(Path(folder).glob(name + "*.pgm"))


def pixels(pgm):
    data = pgm.read_bytes()
    # P5 width height maxval, then the bytes.
    fields = data.split(maxsplit=4)
    return (int(fields[1]), int(fields[2])), fields[4]


def main(linux, windows):
    faults = []
    a, b = words(linux), words(windows)
    if len(a) != len(b):
        faults.append(f"{len(a)} pages sous Linux, {len(b)} sous Windows")
    for number, (pa, pb) in enumerate(zip(a, b), 1):
        if [w for w, _ in pa] != [w for w, _ in pb]:
            faults.append(f"page {number} : les mots diffèrent")
            continue
        worst = max((abs(x - y) for (_, ba), (_, bb) in zip(pa, pb) for x, y in zip(ba, bb)),
                    default=0.0)
        if worst > TOLERANCE_PT:
            faults.append(f"page {number} : un mot est déplacé de {worst / 72 * 25.4:.3f} mm")
    with tempfile.TemporaryDirectory() as folder:
        ra, rb = pages(linux, folder, "linux"), pages(windows, folder, "windows")
        for number, (x, y) in enumerate(zip(ra, rb), 1):
            (size_a, bytes_a), (size_b, bytes_b) = pixels(x), pixels(y)
            if size_a != size_b:
                faults.append(f"page {number} : rendue en {size_a} et en {size_b}")
                continue
            apart = sum(1 for p, q in zip(bytes_a, bytes_b) if abs(p - q) > 32)
            if apart > len(bytes_a) // 1000:
                faults.append(f"page {number} : {apart} points diffèrent au rendu")
    count = sum(len(p) for p in a)
    for fault in faults:
        print(f"{Path(windows).name} : {fault}")
    if not faults:
        print(f"{Path(windows).name} : comme sous Linux ({len(a)} pages, {count} mots aux mêmes places, même rendu)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
