#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the release tarball pastillon-VERSION.tar.xz of the current commit,
# or of COMMIT (no tag needed), with git archive: debian/ is left out
# (.gitattributes). Beside it goes the name that Debian's source package
# looks for, pastillon_VERSION.orig.tar.xz, as a link. The tarball is then
# built from a clean folder and its core tests run; its sha256 is printed.
# FOLDER is where both land: the parent of the source tree unless told, where
# dpkg-buildpackage looks.
# usage: sh tools/release.sh [--out FOLDER] [--no-check] VERSION [COMMIT]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(dirname "$top")
check=yes
while [ $# -gt 0 ]; do
    case "$1" in
    --out) out=$2; shift 2 ;;
    --no-check) check=no; shift ;;
    *) break ;;
    esac
done
usage="usage : sh tools/release.sh [--out DOSSIER] [--no-check] VERSION [COMMIT]"
version=${1:?$usage}
commit=${2:-HEAD}
# PASTILLON_JOBS bounds the parallel jobs where several builds share one machine.
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}

# The version is the build's own, in the commit archived.
built=$(git -C "$top" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(Pastillon VERSION \([^ )]*\).*/\1/p')
if [ "$built" != "$version" ]; then
    echo "release.sh : $commit construit la version « $built », pas « $version »." >&2
    exit 1
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
tarball="$out/pastillon-$version.tar.xz"
# One thread, so that the same commit gives the same bytes.
git -C "$top" archive --format=tar --prefix="pastillon-$version/" "$commit" |
    xz -6 --threads=1 > "$tarball.part"
mv "$tarball.part" "$tarball"
ln -sf "pastillon-$version.tar.xz" "$out/pastillon_$version.orig.tar.xz"

if [ "$check" = yes ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    tar -xJf "$tarball" -C "$work"
    src="$work/pastillon-$version"
    cmake -S "$src" -B "$src/build-core" -G Ninja -DPASTILLON_CORE_ONLY=ON -DPASTILLON_TESTS=ON
    cmake --build "$src/build-core" --parallel "$jobs"
    ctest --test-dir "$src/build-core" --output-on-failure --parallel "$jobs"
fi
echo "Archive : $tarball"
sha256sum "$tarball"
