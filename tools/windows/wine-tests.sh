#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows stage of the tests, under Wine, in a Wine prefix of its own
# (BUILD/wine): the cores' tests; the README's example PDFs and the name
# lists written by pastillon-pdf.exe, against those of the Linux program;
# writes refused as on Linux, in a read-only profile folder too;
# pastillon.exe's main window on a private Xvfb, and a damaged settings file
# met as on Linux; the installer, installed and uninstalled silently for the
# user and for the machine.
#   sh tools/windows/wine-tests.sh [BUILD] [LINUX-BUILD]
# (defaults: build-windows and build, whose two programs are brought up to
# date).
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-windows}
linux=${2:-$top/build}
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}
stage=$build/Pastillon
out=$build/wine-tests
rm -rf "$out"
mkdir -p "$out"

export WINEPREFIX="$build/wine" WINEARCH=win64 WINEDEBUG=-all
# No offer to install Wine's .NET and HTML engines.
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
fi
wineserver -w
# A Wine server that outlives each program a little, started before the
# tests start many programs at once; wineserver -w waits for it to end.
wineserver -p5
wine cmd /c exit >/dev/null 2>&1
# The DLLs of the staged folder serve the test programs as well.
WINEPATH=$(winepath -w "$stage")
export WINEPATH

failures=0
fail() {
    echo "ÉCHEC : $*"
    failures=$((failures + 1))
}

echo "== Tests des cœurs sous Wine"
# A test that fails is run once more: Wine now and then fails to start a
# program ("ShellExecuteEx failed") when many start together.
if ! ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --repeat until-pass:2 \
    >"$out/ctest.log" 2>&1; then
    tail -n 40 "$out/ctest.log"
    fail "tests des cœurs (journal : $out/ctest.log)"
fi
grep -E 'tests passed|tests failed' "$out/ctest.log" || true

echo "== Les PDF de l'exemple, sous Linux et sous Windows"
# The Linux programs of the same sources, built (or brought up to date) here.
[ -f "$linux/CMakeCache.txt" ] ||
    cmake -S "$top" -B "$linux" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPASTILLON_TESTS=OFF >/dev/null
cmake --build "$linux" --parallel "$jobs" --target pastillon-pdf pastillon >"$out/linux-build.log" 2>&1
mkdir -p "$out/linux" "$out/windows"
# The README's examples, with the examples' own relative paths, into $1 (as
# the program names it) and $2 (as this shell does).
examples() {
    dir=$1 here=$2
    shift 2
    {
        "$@" -o "$dir/responsables.pdf" examples/responsables.csv
        "$@" -o "$dir/eleves-cp.pdf" -c "CP Mme Bécourt" -d 5 examples/eleves.csv
        "$@" -o "$dir/planche-centre.pdf" -p examples/planche-3x8.pst -a centre examples/responsables.csv
        "$@" -p planches/70x37-3x8.pst --page-reglage -o "$dir/reglage.pdf"
        "$@" -o "$dir/decalage.pdf" --decalage 1.5,-2 --echelle 100,99 examples/responsables.csv
    } >"$here/messages.txt" 2>&1
    "$@" --liste examples/eleves.csv >"$here/liste-eleves.txt" 2>/dev/null
    "$@" --liste --par-foyer --civilite tests/data/responsables-export.csv \
        >"$here/liste-foyers.txt" 2>/dev/null
}
cd "$top"
examples "$out/linux" "$out/linux" "$linux/src/app/pastillon-pdf"
examples "$(winepath -w "$out/windows")" "$out/windows" wine "$stage/pastillon-pdf.exe"
for pdf in "$out"/linux/*.pdf; do
    name=$(basename "$pdf")
    if ! pdffonts "$out/windows/$name" | grep -q Liberation; then
        fail "$name : aucune police intégrée sous Windows"
    fi
    python3 "$top/tools/windows/compare-pdfs.py" "$pdf" "$out/windows/$name" || fail "$name"
done
# The same warnings, word for word, the folder named aside.
windows_dir=$(winepath -w "$out/windows")
sed "s|$out/linux|DOSSIER|g" "$out/linux/messages.txt" >"$out/messages-linux.txt"
DIR=$windows_dir awk '{ dir = ENVIRON["DIR"]; while ((i = index($0, dir)) > 0) $0 = substr($0, 1, i - 1) "DOSSIER" substr($0, i + length(dir)); print }' \
    "$out/windows/messages.txt" >"$out/messages-windows.txt"
if cmp -s "$out/messages-linux.txt" "$out/messages-windows.txt"; then
    echo "messages : les mêmes que sous Linux ($(wc -l <"$out/messages-linux.txt") lignes)"
else
    diff "$out/messages-linux.txt" "$out/messages-windows.txt" | head -n 10
    fail "messages de pastillon-pdf : ils diffèrent de ceux de Linux"
fi
for list in liste-eleves.txt liste-foyers.txt; do
    if cmp -s "$out/linux/$list" "$out/windows/$list"; then
        echo "$list : même ordre des noms que sous Linux ($(wc -l <"$out/linux/$list") lignes)"
    else
        diff "$out/linux/$list" "$out/windows/$list" | head -n 10
        fail "$list : l'ordre ou les noms diffèrent"
    fi
done

echo "== Écritures refusées comme sous Linux"
# A PDF that nobody may write is kept, with the same sentence; the
# messages name the file as it was given.
refused() {
    rm -rf "$out/refus"
    mkdir -p "$out/refus"
    printf '%%PDF-1.4 gardé' >"$out/refus/etiquettes.pdf"
    chmod 444 "$out/refus/etiquettes.pdf"
    (cd "$out/refus" && "$@" --remplacer -o etiquettes.pdf "$top/examples/responsables.csv" \
        >/dev/null 2>"$out/refus/message" && echo 0 || echo $?) >"$out/refus/status"
    if [ "$(cat "$out/refus/etiquettes.pdf")" != "%PDF-1.4 gardé" ]; then
        fail "refus : le fichier en lecture seule a changé"
    fi
    echo "$(cat "$out/refus/status") $(tr -d '\r' <"$out/refus/message")"
}
linux_refusal=$(refused "$linux/src/app/pastillon-pdf")
windows_refusal=$(refused wine "$stage/pastillon-pdf.exe")
if [ "$linux_refusal" = "$windows_refusal" ]; then
    echo "fichier en lecture seule : $windows_refusal"
else
    fail "fichier en lecture seule : Linux « $linux_refusal », Windows « $windows_refusal »"
fi
rm -rf "$out/refus"

echo "== Un dossier de profils sur un disque en lecture seule"
# The profile save, under Wine, into a folder of a read-only tmpfs mounted
# in a mount namespace of its own, with a Wine server of its own started
# there (it opens the files): the sentence of Linux, the profile kept.
wineserver -k 2>/dev/null || true
wineserver -w
fige=$out/profils-fige
mkdir -p "$fige"
if unshare -m sh -c '
    mount -t tmpfs -o size=64k,mode=0755 tmpfs "$1" &&
    printf "[Planche]\r\nMargeGauche=1000\r\n" >"$1/profil.pst" &&
    mount -o remount,ro "$1" || exit 2
    PASTILLON_READ_ONLY_FOLDER=$(winepath -w "$1") wine "$2" \
        --gtest_filter=SetupProfile.AFolderOnADiskThatTakesNoWriteLosesNothing
    status=$?
    wineserver -w
    exit $status' sh "$fige" "$build/tests/PrintSetupTest.exe" >"$out/profils-fige.log" 2>&1 &&
    grep -q '^\[  PASSED  \] 1 test' "$out/profils-fige.log" &&
    ! grep -q SKIPPED "$out/profils-fige.log"; then
    echo "dossier en lecture seule : l'enregistrement refusé et dit, le profil gardé"
else
    tail -n 20 "$out/profils-fige.log"
    fail "dossier de profils en lecture seule (journal : $out/profils-fige.log)"
fi

echo "== La fenêtre de pastillon.exe sur un Xvfb privé"
if ! sh "$top/tools/windows/window-check.sh" "$stage" "$linux" "$out/fenetre"; then
    fail "fenêtre de pastillon.exe"
fi

echo "== Un fichier de réglages abîmé, comme sous Linux"
if ! sh "$top/tools/windows/settings-check.sh" "$stage" "$linux" "$out/reglages"; then
    fail "fichier de réglages abîmé"
fi

echo "== L'installateur, installé et désinstallé sans questions"
setup=$build/pastillon-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")-setup.exe
for mode in CurrentUser AllUsers; do
    wine "$setup" /S /$mode
    wineserver -w
    if [ $mode = CurrentUser ]; then
        root=HKCU
        folder=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Pastillon
    else
        root=HKLM
        folder=$(winepath -u "$(wine cmd /c echo %ProgramW6432% | tr -d '\r')")/Pastillon
    fi
    key="$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pastillon"
    verb="$root\\Software\\Classes\\SystemFileAssociations\\.csv\\shell\\Pastillon"
    if [ ! -f "$folder/pastillon.exe" ] || [ ! -f "$folder/planches/70x37-3x8.pst" ] ||
        [ ! -f "$folder/fonts/LiberationSans-Regular.ttf" ] || [ ! -f "$folder/LISEZMOI.txt" ]; then
        fail "installation ($mode) : des fichiers manquent dans $folder"
    fi
    wine reg query "$key" /v DisplayVersion /reg:64 >/dev/null 2>&1 ||
        fail "installation ($mode) : la clé de désinstallation manque"
    wine reg query "$verb" /reg:64 2>/dev/null | grep -q "Ouvrir avec Pastillon" ||
        fail "installation ($mode) : « Ouvrir avec Pastillon » manque pour les .csv"
    version=$(wine "$folder/pastillon-pdf.exe" --version 2>&1 | tr -d '\r' | head -n 1)
    echo "installé ($mode) dans $folder : $version"
    wine "$folder/desinstaller.exe" /S /$mode
    wineserver -w
    if [ -e "$folder" ]; then
        fail "désinstallation ($mode) : $folder reste"
        find "$folder" | head
    fi
    if wine reg query "$key" /reg:64 >/dev/null 2>&1 || wine reg query "$verb" /reg:64 >/dev/null 2>&1; then
        fail "désinstallation ($mode) : des clés du registre restent"
    fi
done
wineserver -k 2>/dev/null || true

if [ "$failures" -ne 0 ]; then
    echo "Étape Windows : $failures échec(s)."
    exit 1
fi
echo "Étape Windows : tout est passé."
