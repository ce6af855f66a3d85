#!/bin/sh
# Builds the Debian packages pastillon and pastillon-dbgsym through debian/,
# as "dpkg-buildpackage -b -us -uc" does in a clean clone: from a copy of the
# tracked sources (changes not yet committed included) in
# OUT/pastillon-VERSION, so that the source tree gets no build products. The
# packages land in OUT. Options after OUT go to dpkg-buildpackage.
# usage: build-deb.sh [OUT [DPKG_BUILDPACKAGE_OPTION...]]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/package}
[ $# -gt 0 ] && shift

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
src="$out/pastillon-${version%-*}"
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$src" "$out"/pastillon_* "$out"/pastillon-dbgsym_*
mkdir -p "$src"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    tree=$(git -C "$top" stash create)
    git -C "$top" archive --format=tar "${tree:-HEAD}" | tar -x -C "$src"
else
    tar -C "$top" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -x -C "$src"
fi
cd "$src"
dpkg-buildpackage -b -us -uc "$@"
ls "$out"/*.deb
