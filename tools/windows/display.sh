# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Wine stage's checks of the programs' windows: a private
# Xvfb, and the top-level windows titled "Pastillon" on it.
#   . tools/windows/display.sh; start_display OUT

# Starts Xvfb on a display whose number Xvfb itself picks and writes, so that
# no other X server on the machine (another test run's) is drawn on or
# taken; DISPLAY names it, and it ends with the script.
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$1/display" >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    tries=0
    until [ -s "$1/display" ] && DISPLAY=":$(cat "$1/display")" xwininfo -root >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || { echo "Xvfb ne répond pas"; return 1; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$1/display")"
    export DISPLAY
}

# The ids of the mapped top-level windows titled exactly "Pastillon": the
# main window, and a message box over it. Toolkits also make small unmapped
# windows of the same name.
pastillon_windows() {
    for id in $(xwininfo -root -children 2>/dev/null |
        sed -n 's/^ *\(0x[0-9a-f]*\) "Pastillon".* \([0-9]*\)x[0-9]*+.*/\1 \2/p' |
        awk '$2 > 10 { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' && echo "$id"
    done
}

# The id of the first such window once it is mapped and drawn; waits up to
# 60 s (a first Wine start is slow).
main_window() {
    tries=0
    while [ $tries -lt 600 ]; do
        id=$(pastillon_windows | head -n 1)
        if [ -n "$id" ]; then
            # Drawn once mapped: a moment for the first paint.
            sleep 2
            echo "$id"
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    return 1
}
