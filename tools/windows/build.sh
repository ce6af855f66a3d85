#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows programs and the cores' tests from this tree with the
# libraries of deps.sh, then stages the folder the installer ships: the two
# programs, the DLLs they load (found with objdump), Qt's plugins and French
# texts, the sheets, the examples, the Liberation fonts and the readme.
#   sh tools/windows/build.sh [BUILD]       (default: build-windows)
# The staged folder is BUILD/Pastillon.
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build-windows}
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}
host=x86_64-w64-mingw32
mkdir -p "$build"

sh "$top/tools/windows/deps.sh" "$build/prefixes"
prefix_path=""
pkg_path=""
for prefix in $(cat "$build/prefixes"); do
    prefix_path="$prefix_path${prefix_path:+;}$prefix"
    pkg_path="$pkg_path${pkg_path:+:}$prefix/lib/pkgconfig:$prefix/share/pkgconfig"
done

# A build folder configured against other prefixes (a dependency rebuilt)
# keeps their paths in its cache: it is configured anew.
if ! cmp -s "$build/prefixes" "$build/prefixes.configured" 2>/dev/null; then
    rm -f "$build/CMakeCache.txt"
fi
# Only the cross prefixes' packages, never the host's.
PKG_CONFIG_LIBDIR=$pkg_path cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix_path" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_BUILD_TYPE=Release -DPASTILLON_TESTS=ON -DPASTILLON_TOOLKIT_TESTS=OFF \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST >"$build/configure.log"
cp "$build/prefixes" "$build/prefixes.configured"
cmake --build "$build" --parallel "$jobs"

# Where the DLLs come from: the prefixes and the compiler's runtime.
gcc_runtime=$(dirname "$($host-g++-posix -print-libgcc-file-name)")
dll_folders="$gcc_runtime /usr/$host/lib"
for prefix in $(cat "$build/prefixes"); do
    dll_folders="$dll_folders $prefix/bin $prefix/lib"
done
qt=$(grep '/qt6-base-' "$build/prefixes")

stage=$build/Pastillon
rm -rf "$stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/translations" \
    "$stage/fonts" "$stage/planches" "$stage/exemples"
cp "$build/src/app/pastillon.exe" "$build/src/app/pastillon-pdf.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" \
    "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
printf '[Paths]\r\nPrefix=.\r\nPlugins=plugins\r\nTranslations=translations\r\n' >"$stage/qt.conf"

# Every DLL imported, from the programs down, that is not Windows' own.
imports() {
    $host-objdump -p "$1" | sed -n 's/^[ \t]*DLL Name: //p'
}
pending=$(find "$stage" -name '*.exe' -o -name '*.dll')
while [ -n "$pending" ]; do
    next=""
    for file in $pending; do
        for dll in $(imports "$file"); do
            [ -f "$stage/$dll" ] && continue
            for folder in $dll_folders; do
                if [ -f "$folder/$dll" ]; then
                    cp "$folder/$dll" "$stage/$dll"
                    next="$next $stage/$dll"
                    break
                fi
            done
        done
    done
    pending=$next
done
# strip and makensis write the time of the last commit where a time goes.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 0)}
export SOURCE_DATE_EPOCH
find "$stage" -name '*.exe' -o -name '*.dll' | xargs $host-strip --strip-unneeded

cp /usr/share/qt6/translations/qtbase_fr.qm "$stage/translations/"
cp /usr/share/fonts/truetype/liberation/Liberation*.ttf "$stage/fonts/"
sed 's/$/\r/' /usr/share/doc/fonts-liberation/copyright >"$stage/fonts/LICENCE-Liberation.txt"
cp "$top"/planches/*.pst "$stage/planches/"
cp "$top"/examples/*.csv "$top"/examples/*.pst "$stage/exemples/"
# Windows' own line ends, for Notepad.
sed 's/$/\r/' "$top/tools/windows/LISEZMOI.txt" >"$stage/LISEZMOI.txt"
sed 's/$/\r/' "$top/LICENSE" >"$stage/LICENCE.txt"

# The installer, with fixed times where the tools allow.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/pastillon-$version-setup.exe
rm -f "$build"/pastillon-*-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
    -DICON="$build/src/app/pastillon.ico" "$top/tools/windows/pastillon.nsi"
echo "Installateur : $setup"
