#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the software centre's screenshots (src/app/desktop/screenshots): the
# main window, and the print configuration window over the pupils example
# with the sheet "Avery L7160" chosen in its sheet field, each cropped to its
# window, under Xvfb with openbox for the window frames.
# Usage: sh tools/take-screenshots.sh [build folder]; needs xvfb, openbox,
# xdotool and imagemagick.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
out=$top/src/app/desktop/screenshots
work=$(mktemp -d)
# A display of its own: Xvfb picks a free number and writes it, so that no
# other X server running on the machine is drawn on.
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb ${wm:-} 2>/dev/null; rm -rf "$work"' EXIT
for _ in 1 2 3 4 5 6 7 8 9 10; do
    [ -s "$work/display" ] && break
    sleep 1
done
export DISPLAY=":$(cat "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

# The place of a window with its frame, as the window manager has laid it:
# x y width height.
frame() {
    id=$(xdotool search --sync --onlyvisible --name "$1" | tail -n 1)
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$extents" ] || extents="0 0 0 0"
    xwininfo -id "$id" | awk -v e="$extents" '
        BEGIN {split(e, f, " ")}
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2}
        END {print x - f[1], y - f[3], w + f[1] + f[2], h + f[3] + f[4], f[1], f[3]}'
}
shot() {
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -strip "$out/$5"
}

"$build/src/app/pastillon" "$top/examples/eleves.csv" &
sleep 2
xdotool key Return          # the load's note on duplicates
sleep 1
set -- $(frame "Ouverture du fichier")
# Button places within the window, past its frame's left and top.
xdotool mousemove $(($1 + $5 + 44)) $(($2 + $6 + 308)) click 1   # TOUS
xdotool mousemove $(($1 + $5 + 372)) $(($2 + $6 + 308)) click 1  # OK
xdotool mousemove 1000 760
sleep 1
set -- $(frame "^Pastillon$")
main="$1 $2"
shot "$1" "$2" "$3" "$4" fenetre-principale.png
xdotool mousemove $(($1 + 140)) $(($2 + 120)) click 1   # Imprimez
sleep 2
xdotool mousemove 1000 760
# The sheet chosen by its reference, by keyboard: the only sheet "7160" finds.
xdotool key alt+p
xdotool type --delay 80 7160
sleep 1
xdotool key Return
sleep 1
set -- $(frame "Configuration de l")
shot "$1" "$2" "$3" "$4" configuration-impression.png
xdotool key Escape
sleep 1
set -- $main
xdotool mousemove $(($1 + 290)) $(($2 + 18)) click 1   # X
wait "$!" 2>/dev/null || true
echo "$out"
