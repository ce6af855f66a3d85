#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libraries the Windows programs link, for x86_64-w64-mingw32, from
# Debian's own sources: Qt's base modules, ICU (with the data the program
# uses), qpdf with zlib and libjpeg-turbo, and GoogleTest for the tests.
# Each one is installed in the cache, in a folder named by its Debian version
# and a key of the compiler, the toolchain file and its configure line: a
# second run finds them and takes seconds, a changed version builds anew.
#
#   sh tools/windows/deps.sh [PREFIX-LIST-FILE]
#
# writes the installed prefixes, one a line, to PREFIX-LIST-FILE (default:
# standard output). The build logs are kept in the cache's logs/ folder.
set -eu

top=$(cd "$(dirname "$0")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/pastillon/windows
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}
toolchain=$top/cmake/x86_64-w64-mingw32.cmake
host=x86_64-w64-mingw32
out=${1:-/dev/stdout}
mkdir -p "$cache/src" "$cache/logs"

say() { echo "deps: $*" >&2; }

# Debian's sources come from deb-src entries; where the machine has none,
# the binary entries' mirrors are given one (as root), or the line is shown.
have_deb_src() {
    apt-cache showsrc --only-source zlib 2>/dev/null | grep -q '^Package:'
}
if ! have_deb_src; then
    entry=/etc/apt/sources.list.d/pastillon-deb-src.sources
    lines=$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk '
                /^[ \t]*$/ { if (keep) print block "\n"; block = ""; keep = 0; next }
                /^Types:/ { if ($0 ~ /[ \t]deb([ \t]|$)/) keep = 1; block = block "Types: deb-src\n"; next }
                { block = block $0 "\n" }
                END { if (keep) print block }
            ' "$f"
        done
        for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [ -f "$f" ] || continue
            sed -n 's/^[ \t]*deb[ \t]/deb-src /p' "$f"
        done
    )
    if [ "$(id -u)" -eq 0 ]; then
        say "ajout des sources Debian (deb-src) : $entry"
        case "$lines" in
        deb-src*) entry=/etc/apt/sources.list.d/pastillon-deb-src.list ;;
        esac
        printf '%s\n' "$lines" >"$entry"
        apt-get update >&2
    else
        echo "Les sources Debian (deb-src) manquent. Ajoutez, en root, dans" >&2
        echo "/etc/apt/sources.list.d/pastillon-deb-src.sources :" >&2
        printf '%s\n' "$lines" >&2
        echo "puis lancez : sudo apt-get update" >&2
        exit 1
    fi
fi

# The source version of an installed Debian package: the host Qt's tools must
# be the same version as the Qt built, and the other libraries follow the
# machine's own.
source_version() {
    dpkg-query -W -f='${source:Version}\n' "$1" | head -n 1
}
# The version of an installed package (of one architecture, where several
# are installed).
package_version() {
    dpkg-query -W -f='${Version}\n' "$1" | head -n 1
}
compiler=$($host-g++-posix --version | head -n 1)
compiler_package=$(package_version g++-mingw-w64-x86-64-posix)
# The keys take the files' settings, not their comments.
toolchain_sum=$(grep -v '^#' "$toolchain" | sha256sum | cut -c1-16)

# Unpacks Debian source package $1 at version $2 into $cache/src and prints
# the folder. Debian's patches are applied unless $3 is "skip-patches".
fetch() {
    name=$1 version=$2 dir=$cache/src/$1-$(echo "$2" | tr ':~+' '__-')
    if [ ! -d "$dir" ]; then
        say "sources de $name $version"
        rm -rf "$dir.tmp"
        mkdir -p "$dir.tmp"
        (cd "$dir.tmp" && apt-get source --download-only "$name=$version" >&2)
        options=""
        [ "${3:-}" = skip-patches ] && options=--skip-patches
        dpkg-source $options -x "$dir.tmp"/*.dsc "$dir.tmp/tree" >&2
        mv "$dir.tmp/tree" "$dir"
        rm -rf "$dir.tmp"
    fi
    echo "$dir"
}

# The prefix of component $1 at version $2 configured by $3 (its configure
# line, as text): its name carries the version and a key of the rest.
prefix_of() {
    key=$(printf '%s\n' "$1" "$2" "$compiler" "$compiler_package" "$toolchain_sum" "$3" |
        sha256sum | cut -c1-12)
    echo "$cache/$1-$(echo "$2" | tr ':~+' '__-')-$key"
}

prefixes=""
# Runs build function $4 for component $1 (version $2, configure text $3)
# unless its prefix is already complete; the function gets the prefix in
# $prefix and logs to $log.
component() {
    prefix=$(prefix_of "$1" "$2" "$3")
    prefixes="$prefixes $prefix"
    if [ -f "$prefix/.complete" ]; then
        say "$1 $2 : déjà construit ($prefix)"
        return
    fi
    log=$cache/logs/$1.log
    say "$1 $2 : construction (journal : $log)"
    rm -rf "$prefix" "$cache/build/$1"
    mkdir -p "$cache/build/$1"
    start=$(date +%s)
    if ! "$4" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "$1 : la construction a échoué (journal : $log)"
        exit 1
    fi
    rm -rf "$cache/build/$1"
    touch "$prefix/.complete"
    say "$1 : construit en $(($(date +%s) - start)) s"
}

# Qt's base modules
qt_version=$(source_version qt6-base-dev-tools)
qt_configure="cmake -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_tabletevent=OFF -DINPUT_opengl=no -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF"
build_qt() {
    src=$(fetch qt6-base "$qt_version" skip-patches) || return 1
    # Debian's security fixes, not its packaging's build changes; once, as
    # the unpacked source is kept.
    if [ ! -f "$src/.security-fixes" ]; then
        for patch in $(grep -i 'cve' "$src/debian/patches/series" || true); do
            patch -d "$src" -p1 -N <"$src/debian/patches/$patch" || return 1
        done
        touch "$src/.security-fixes"
    fi
    cmake -S "$src" -B "$cache/build/qt6-base" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake $qt_configure &&
        cmake --build "$cache/build/qt6-base" --parallel "$jobs" &&
        cmake --install "$cache/build/qt6-base"
}
component qt6-base "$qt_version" "$qt_configure" build_qt

# zlib and libjpeg-turbo, for qpdf
zlib_version=$(source_version zlib1g-dev)
zlib_configure="cmake -DCMAKE_BUILD_TYPE=Release, static libz.a"
# Static, linked into qpdf's DLL: Debian's source leaves out the win32/
# folder that the DLL's version resource comes from.
build_zlib() {
    src=$(fetch zlib "$zlib_version") || return 1
    cmake -S "$src" -B "$cache/build/zlib" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release &&
        cmake --build "$cache/build/zlib" --parallel "$jobs" --target zlibstatic &&
        mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" &&
        cp "$src/zlib.h" "$cache/build/zlib/zconf.h" "$prefix/include/" &&
        cp "$cache/build/zlib/libzlibstatic.a" "$prefix/lib/libz.a" &&
        printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
            'Name: zlib' 'Description: zlib compression library' \
            "Version: ${zlib_version#*:}" 'Libs: -L${libdir} -lz' 'Cflags: -I${includedir}' \
            >"$prefix/lib/pkgconfig/zlib.pc"
}
component zlib "$zlib_version" "$zlib_configure" build_zlib
zlib_prefix=$prefix

jpeg_version=$(source_version libjpeg62-turbo-dev)
jpeg_configure="cmake -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF"
build_jpeg() {
    src=$(fetch libjpeg-turbo "$jpeg_version") || return 1
    cmake -S "$src" -B "$cache/build/libjpeg-turbo" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" $jpeg_configure &&
        cmake --build "$cache/build/libjpeg-turbo" --parallel "$jobs" &&
        cmake --install "$cache/build/libjpeg-turbo"
}
component libjpeg-turbo "$jpeg_version" "$jpeg_configure" build_jpeg
jpeg_prefix=$prefix

# qpdf
qpdf_version=$(source_version libqpdf-dev)
qpdf_configure="cmake -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DBUILD_STATIC_LIBS=OFF -DREQUIRE_CRYPTO_NATIVE=ON -DUSE_IMPLICIT_CRYPTO=OFF -DBUILD_DOC=OFF -DINSTALL_EXAMPLES=OFF -DINSTALL_MANUAL=OFF -DBUILD_TESTING=OFF"
build_qpdf() {
    src=$(fetch qpdf "$qpdf_version") || return 1
    # The library's CMake asks for "Advapi32": on a case-sensitive file
    # system, mingw's import library is libadvapi32.a.
    sed -i 's/Advapi32/advapi32/g' "$src/CMakeLists.txt" "$src/libqpdf/CMakeLists.txt"
    # Only the cross prefixes' zlib and jpeg, never the host's.
    PKG_CONFIG_LIBDIR="$zlib_prefix/lib/pkgconfig:$zlib_prefix/share/pkgconfig:$jpeg_prefix/lib/pkgconfig" \
        cmake -S "$src" -B "$cache/build/qpdf" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$zlib_prefix;$jpeg_prefix" \
        $qpdf_configure &&
        cmake --build "$cache/build/qpdf" --parallel "$jobs" --target libqpdf &&
        # The library's own install rule also wants the runtime DLLs of the
        # tools, which are not built: the DLL and its import library (libqpdf.a) are
        # copied.
        cmake --install "$cache/build/qpdf" --component dev &&
        mkdir -p "$prefix/bin" && cp "$cache/build/qpdf/libqpdf"/*.dll "$prefix/bin/" &&
        cp "$cache/build/qpdf/libqpdf/libqpdf.a" "$prefix/lib/"
}
component qpdf "$qpdf_version" "$qpdf_configure" build_qpdf

# ICU, with the data the program uses
icu_version=$(source_version libicu-dev)
icu_keep=$top/tools/windows/icu-data-keep.txt
icu_configure="configure --enable-shared --disable-static --disable-tests --disable-samples --disable-extras --disable-tools --disable-layoutex --with-data-packaging=library keep=$(grep -v '^#' "$icu_keep" | sha256sum | cut -c1-16)"
build_icu() {
    src=$(fetch icu "$icu_version") || return 1
    data=$(ls "$src"/source/data/in/icudt*l.dat | head -n 1)
    # The whole data is kept aside, under its own name, which icupkg reads.
    full=$src/full-data/$(basename "$data")
    [ -f "$full" ] || { mkdir -p "$src/full-data" && cp "$data" "$full"; }
    # The data tools run on the host: a host build of ICU makes them.
    mkdir -p "$cache/build/icu/host" "$cache/build/icu/cross" &&
        (cd "$cache/build/icu/host" && "$src/source/configure" --disable-tests --disable-samples \
            --disable-extras --disable-layoutex && make -j"$jobs") || return 1
    # Debian's source carries the data prebuilt, not as sources that ICU's
    # data filter could subset: the items not kept are removed from it
    # (icupkg takes a list of items from a file named .txt).
    icupkg=$cache/build/icu/host/bin/icupkg
    LD_LIBRARY_PATH=$cache/build/icu/host/lib "$icupkg" -l "$full" | sort >"$cache/build/icu/items" &&
        grep -v '^#' "$icu_keep" | sort >"$cache/build/icu/keep" &&
        comm -23 "$cache/build/icu/items" "$cache/build/icu/keep" >"$cache/build/icu/remove.txt" &&
        LD_LIBRARY_PATH=$cache/build/icu/host/lib "$icupkg" -r "$cache/build/icu/remove.txt" \
            "$full" "$data" || return 1
    (cd "$cache/build/icu/cross" &&
        "$src/source/configure" --host=$host \
            --with-cross-build="$cache/build/icu/host" --prefix="$prefix" \
            CC=$host-gcc-posix CXX=$host-g++-posix \
            --enable-shared --disable-static --disable-tests --disable-samples \
            --disable-extras --disable-tools --disable-layoutex --with-data-packaging=library &&
        make -j"$jobs" && make install)
}
component icu "$icu_version" "$icu_configure" build_icu

# GoogleTest, for the tests run under Wine
gtest_version=$(package_version googletest)
gtest_configure="cmake -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF"
build_gtest() {
    cmake -S /usr/src/googletest -B "$cache/build/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" $gtest_configure &&
        cmake --build "$cache/build/googletest" --parallel "$jobs" &&
        cmake --install "$cache/build/googletest"
}
component googletest "$gtest_version" "$gtest_configure" build_gtest

# Boost's headers, which the label core includes
# They are the machine's own (header-only, the same for every target), seen
# through a prefix of their own so that no other host header is.
boost_version=$(package_version libboost-dev)
build_boost() {
    mkdir -p "$prefix/include" "$prefix/lib/cmake/Boost" &&
        ln -s /usr/include/boost "$prefix/include/boost" &&
        cat >"$prefix/lib/cmake/Boost/BoostConfig.cmake" <<'CONFIG' &&
if(NOT TARGET Boost::headers)
  add_library(Boost::headers INTERFACE IMPORTED)
  set_target_properties(Boost::headers PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_CURRENT_LIST_DIR}/../../../include")
endif()
CONFIG
        printf '%s\n' "set(PACKAGE_VERSION $boost_version)" \
            'if(PACKAGE_FIND_VERSION VERSION_LESS_EQUAL PACKAGE_VERSION)' \
            '  set(PACKAGE_VERSION_COMPATIBLE TRUE)' 'endif()' \
            >"$prefix/lib/cmake/Boost/BoostConfigVersion.cmake"
}
component boost "$boost_version" "headers" build_boost

# What an older version or configure line left, or a failed build, is of
# no further use.
rm -rf "$cache/build"
for old in "$cache"/*-*; do
    [ -f "$old/.complete" ] || continue
    case " $prefixes " in
    *" $old "*) ;;
    *) say "ancienne construction retirée : $old"; rm -rf "$old" ;;
    esac
done

printf '%s\n' $prefixes >"$out"
