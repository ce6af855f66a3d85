#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# A damaged settings file, met by the Linux and by the Windows program in
# turn on a private Xvfb: at the first start it is set aside beside itself
# (".illisible", its bytes as they were), what read is written again, and a
# message box says so over the main window; at the next start nothing is
# said and nothing more set aside. The files each system writes are the
# same, byte for byte.
#   sh tools/windows/settings-check.sh STAGE LINUX-BUILD OUT
# (the Wine prefix is WINEPREFIX's)
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
stage=$1
linux=$2
out=$3
rm -rf "$out"
mkdir -p "$out"

. "$top/tools/windows/display.sh"
start_display "$out"

failures=0
fail() {
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

# An unbalanced quote on line 2; the printer's calibration reads.
printf '[configuration]\npolice1_nom="Liberation Serif\n[reglage]\nBureau\\decalage_x_mm=1.5\n' \
    >"$out/abime.conf"

# The number of windows the program shows once its main window is up: 2
# when a message box is over it.
windows_shown() {
    "$@" >>"$out/programme.log" 2>&1 &
    program=$!
    shown=0
    if main_window >/dev/null; then
        # The message box comes once the main window's loop runs: up to 10 s
        # on a loaded machine.
        tries=0
        while shown=$(pastillon_windows | wc -l) && [ "$shown" -lt 2 ] && [ $tries -lt 50 ]; do
            tries=$((tries + 1))
            sleep 0.2
        done
    fi
    echo "$shown"
    kill $program 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wait $program 2>/dev/null || true
}

# $1: the system's name; $2: the settings file as this shell names it; the
# rest: the program to start.
check() {
    name=$1 file=$2
    shift 2
    folder=$(dirname "$file")
    rm -rf "$folder"
    mkdir -p "$folder"
    cp "$out/abime.conf" "$file"
    first=$(windows_shown "$@")
    [ "$first" -eq 2 ] || fail "$name : $first fenêtre(s) au premier lancement, 2 attendues (le message)"
    cmp -s "$out/abime.conf" "$file.illisible" ||
        fail "$name : le fichier abîmé n'est pas gardé tel quel dans $(basename "$file").illisible"
    grep -q 'decalage_x_mm=1.5' "$file" 2>/dev/null ||
        fail "$name : le réglage de l'imprimante n'est pas réécrit dans $(basename "$file")"
    cp "$file" "$out/reecrit-$name"
    second=$(windows_shown "$@")
    [ "$second" -eq 1 ] || fail "$name : $second fenêtre(s) au second lancement, 1 attendue"
    [ "$(ls "$folder" | wc -l)" -eq 2 ] || fail "$name : $(ls "$folder" | tr '\n' ' ') dans le dossier des réglages"
    echo "$name : mis de côté, réécrit, dit une fois ($first puis $second fenêtres)"
    rm -rf "$folder"
}

check linux "$out/config/Pastillon/Pastillon.conf" \
    env XDG_CONFIG_HOME="$out/config" QT_QPA_PLATFORM=xcb "$linux/src/app/pastillon"
appdata=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
check windows "$appdata/Pastillon/Pastillon.ini" wine "$stage/pastillon.exe"
cmp -s "$out/reecrit-linux" "$out/reecrit-windows" ||
    fail "le fichier réécrit diffère de celui de Linux"

[ "$failures" -eq 0 ]
