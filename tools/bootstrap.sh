#!/bin/sh
# Sets up a Debian 12 machine for Pastillon, builds it, and then either starts
# the program, or without a display prints the example's labels to a PDF
# ("run"), or runs every test ("test").
set -eu

mode=${1:-run}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# What building and running the two programs needs: the toolchain, ICU and
# Qt, the fonts whose metrics "Arial" takes, Qt's French texts, the Wayland
# platform, xdg-utils for the mail link, qpdf for the viewer preferences
# of the PDF files written, libxcb1-dev, through which the windows ask an
# X11 window manager for their frames, and libfontconfig-dev, which tells a
# face's metric twin from a font drawn in its place.
packages="cmake ninja-build g++ pkg-config libicu-dev qt6-base-dev libxcb1-dev
qt6-translations-l10n fonts-liberation fontconfig xdg-utils qt6-wayland
libqpdf-dev libfontconfig-dev"
if [ "$mode" = test ]; then
    # The tests: GoogleTest; their own print scheduler (tests/cups) and the
    # printed PostScript read back through Ghostscript and poppler; the desktop
    # entry, the software centre data, the manual pages and the Debian package
    # checked by desktop-file-utils, appstream, man-db, dpkg-dev, file and
    # lintian; an X server of the tests' own (xvfb) with a screen fewer than
    # a display names.
    packages="$packages libgtest-dev libgmock-dev poppler-utils
cups-daemon cups-client cups-filters cups-core-drivers ghostscript
desktop-file-utils appstream man-db dpkg-dev file lintian xvfb"
    # The sanitizer and fuzz build of the cores: clang, its sanitizer and
    # libFuzzer runtimes, and the symbolizer for readable reports.
    packages="$packages clang libclang-rt-14-dev llvm"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installation des paquets manquants :$missing"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
    else
        echo "Paquets manquants. Installez-les d'abord avec :"
        echo "  sudo apt-get install$missing"
        exit 1
    fi
fi

jobs=$(nproc 2>/dev/null || echo 2)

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
    # The cores alone first, with no toolkit in the build, then everything.
    cmake -S . -B build-core -G Ninja -DPASTILLON_CORE_ONLY=ON -DPASTILLON_TESTS=ON
    cmake --build build-core --parallel "$jobs"
    ctest --test-dir build-core --output-on-failure --parallel "$jobs"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTILLON_TESTS=ON
    cmake --build build --parallel "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
    # The cores and their tests again, built by clang with AddressSanitizer and
    # UndefinedBehaviorSanitizer, and each fuzz target over its seeds and a
    # fixed number of new inputs (tests/fuzz).
    CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DPASTILLON_CORE_ONLY=ON \
        -DPASTILLON_SANITIZE=ON -DPASTILLON_FUZZ=ON -DPASTILLON_TESTS=ON
    cmake --build build-asan --parallel "$jobs"
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"
    ;;
*)
    echo "usage : $0 run|test" >&2
    exit 2
    ;;
esac
