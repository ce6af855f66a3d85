#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 or 13 machine for Pastillon, builds it, and then either starts
# the program, or without a display prints the example's labels to a PDF
# ("run"), or runs every test ("test"), or builds the Windows programs and
# their installer and tests them under Wine ("windows").
set -eu

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# What to install: the source's Build-Depends in debian/control, taken with
# the build profiles given, and the binary package's Depends and Recommends
# (what the programs load at run time: the fonts whose metrics "Arial" takes,
# Qt's French texts, the Wayland platform, xdg-utils for the mail link); for
# "test", also the tools of tools/test-packages. A first alternative is
# taken, versions and the names debhelper fills in are left out, and
# build-essential, which every Debian build assumes, is added.
control_packages() {
    awk -v profiles=" $1 " '
        function wanted(item,    groups, n, i, terms, m, j, ok, t) {
            if (item !~ /</) return 1
            n = split(item, groups, "<")
            for (i = 2; i <= n; i++) {
                sub(/>.*/, "", groups[i])
                m = split(groups[i], terms, " ")
                ok = 1
                for (j = 1; j <= m; j++) {
                    t = terms[j]
                    if (t ~ /^!/) { if (index(profiles, " " substr(t, 2) " ")) ok = 0 }
                    else if (!index(profiles, " " t " ")) ok = 0
                }
                if (ok) return 1
            }
            return 0
        }
        /^[^ \t#]/ { field = $0; sub(/:.*/, "", field); value = $0; sub(/^[^:]*:/, "", value) }
        /^[ \t]/ { value = $0 }
        /^#/ || /^$/ { next }
        field == "Build-Depends" || field == "Depends" || field == "Recommends" {
            n = split(value, items, ",")
            for (i = 1; i <= n; i++) {
                item = items[i]
                if (!wanted(item)) continue
                sub(/\|.*/, "", item)
                gsub(/\([^)]*\)|\[[^]]*\]|<[^>]*>/, "", item)
                gsub(/[ \t]/, "", item)
                sub(/:any$/, "", item)
                if (item == "" || item ~ /^\$/) continue
                if (item == "debhelper-compat") {
                    # The packaging helper, not needed to build from the tree.
                    if (index(profiles, " nocheck ")) continue
                    item = "debhelper"
                }
                print item
            }
        }
    ' "$top/debian/control"
}
if [ "$mode" = test ]; then
    # Everything: the tests' GoogleTest, and the tools of the full test run.
    packages="build-essential $(control_packages "") $(sed 's/#.*//' "$top/tools/test-packages")"
elif [ "$mode" = windows ]; then
    # The Linux programs, whose PDFs the Windows ones must match, and the
    # Windows build and its tests (tools/windows-packages).
    packages="build-essential $(control_packages nocheck) $(sed 's/#.*//' "$top/tools/windows-packages")"
else
    # The programs alone: no test and no tool of theirs.
    packages="build-essential $(control_packages nocheck)"
fi
packages=$(echo $packages)

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
# The packages of another architecture need it among dpkg's architectures.
add_arch=""
for p in $missing; do
    case "$p" in
    *:*)
        arch=${p#*:}
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            case " $add_arch " in
            *" $arch "*) ;;
            *) add_arch="$add_arch $arch" ;;
            esac
        fi
        ;;
    esac
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installation des paquets manquants :$missing"
        for arch in $add_arch; do
            dpkg --add-architecture "$arch"
        done
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
    else
        echo "Paquets manquants. Installez-les d'abord avec :"
        for arch in $add_arch; do
            echo "  sudo dpkg --add-architecture $arch"
        done
        echo "  sudo apt-get update && sudo apt-get install$missing"
        exit 1
    fi
fi

# PASTILLON_JOBS bounds the parallel jobs where several builds share one machine.
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}

case "$mode" in
run)
    # The programs alone: no test is built, and GoogleTest is not needed.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTILLON_TESTS=OFF
    cmake --build build --parallel "$jobs"
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        # Status 1: no display answered after all, as pastillon has just said.
        status=0
        ./build/src/app/pastillon || status=$?
        if [ "$status" -ne 1 ]; then
            exit "$status"
        fi
    fi
    out="$top/build/etiquettes-exemple.pdf"
    ./build/src/app/pastillon-pdf -o "$out" examples/responsables.csv
    echo "Étiquettes des responsables de l'exemple : $out"
    echo "Aucun écran graphique : Pastillon se lance depuis une session de bureau avec"
    echo "  $top/build/src/app/pastillon"
    ;;
test)
    # Each stage runs whatever the others gave, and each one's result is said
    # at the end: a failure early on hides nothing that comes after it.
    results=""
    passed=0
    failed=0
    stage() {
        name=$1
        shift
        echo "=== $name"
        if "$@"; then
            results="$results
  $name : réussi"
            passed=$((passed + 1))
        else
            results="$results
  $name : ÉCHEC"
            failed=$((failed + 1))
        fi
    }
    # The cores alone first, with no toolkit in the build, then everything.
    cores() {
        cmake -S . -B build-core -G Ninja -DPASTILLON_CORE_ONLY=ON -DPASTILLON_TESTS=ON &&
            cmake --build build-core --parallel "$jobs" &&
            ctest --test-dir build-core --output-on-failure --parallel "$jobs"
    }
    everything() {
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTILLON_TESTS=ON &&
            cmake --build build --parallel "$jobs" &&
            QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
    }
    # The cores and their tests again, built by clang with AddressSanitizer and
    # UndefinedBehaviorSanitizer, and each fuzz target over its seeds and a
    # fixed number of new inputs (tests/fuzz).
    sanitizers() {
        CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DPASTILLON_CORE_ONLY=ON \
            -DPASTILLON_SANITIZE=ON -DPASTILLON_FUZZ=ON -DPASTILLON_TESTS=ON &&
            cmake --build build-asan --parallel "$jobs" &&
            ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
    }
    stage "cœurs seuls" cores
    stage "tout le programme" everything
    stage "sanitizers et fuzzing" sanitizers
    # The cores cross-built for arm64, where long double is not the x87
    # format, their tests run under qemu-user, and for i686, which carries
    # float arithmetic wider: the same label numbers.
    stage "cœurs pour arm64" sh tools/cross-check.sh arm64 "$top/build-arm64"
    stage "cœurs pour i686" sh tools/cross-check.sh i386 "$top/build-i386"
    echo "Étapes :$results"
    # The closing line in the form that test runners share.
    echo "étapes: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    ;;
windows)
    # The libraries from Debian's sources (built once, then from the cache),
    # the programs, the installer, then the tests under Wine.
    start=$(date +%s)
    export PASTILLON_JOBS="$jobs"
    sh tools/windows/build.sh "$top/build-windows"
    sh tools/windows/wine-tests.sh "$top/build-windows" "$top/build"
    echo "Installateur : $(ls "$top"/build-windows/pastillon-*-setup.exe)"
    echo "Durée : $(($(date +%s) - start)) s"
    ;;
*)
    echo "usage : $0 run|test|windows" >&2
    exit 2
    ;;
esac
