#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNGs from its SVG. The PNGs are committed, so
# building needs no SVG renderer; run this after changing the picture
# (rsvg-convert comes with the Debian package librsvg2-bin).
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
dir="$top/src/app/desktop"
for size in 16 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$dir/pastillon.svg" -o "$dir/pastillon-$size.png"
done
