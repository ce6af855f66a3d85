#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Linux and the Windows program in turn on a private Xvfb, finds
# each one's main window, takes its picture and compares the two
# (tools/windows/compare-windows.py): the same size, the same controls at the
# same places.
#   sh tools/windows/window-check.sh STAGE LINUX-BUILD OUT
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
stage=$1
linux=$2
out=$3
mkdir -p "$out"

. "$top/tools/windows/display.sh"
start_display "$out"

# The Linux program reads settings of its own, not the user's.
XDG_CONFIG_HOME="$out/config" QT_QPA_PLATFORM=xcb "$linux/src/app/pastillon" >"$out/linux.log" 2>&1 &
program=$!
id=$(main_window) || { echo "La fenêtre de Pastillon (Linux) n'est pas apparue"; kill $program; exit 1; }
xwd -silent -id "$id" >"$out/linux.xwd"
kill $program
wait $program 2>/dev/null || true

wine "$stage/pastillon.exe" >"$out/windows.log" 2>&1 &
program=$!
# Wine may make the window anew as its styles are set: the picture is
# taken of the window found last.
attempt=0
while :; do
    if ! id=$(main_window); then
        echo "La fenêtre de pastillon.exe n'est pas apparue"
        xwininfo -root -tree >"$out/fenetres.txt" 2>&1 || true
        wineserver -k || true
        exit 1
    fi
    xwd -silent -id "$id" >"$out/windows.xwd" 2>/dev/null && [ -s "$out/windows.xwd" ] && break
    attempt=$((attempt + 1))
    [ $attempt -lt 5 ] || { echo "La fenêtre de pastillon.exe ne se laisse pas saisir"; exit 1; }
done
wineserver -k || true
wait $program 2>/dev/null || true

python3 "$top/tools/windows/compare-windows.py" "$out/linux.xwd" "$out/windows.xwd" "$out"
