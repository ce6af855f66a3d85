#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and the packages pastillon and
# pastillon-dbgsym as an uploader does: from the release tarball of the
# tracked sources (changes not yet committed included, tools/release.sh) in
# OUT, unpacked in OUT/pastillon-VERSION with debian/ beside it, so that the
# source tree gets no build products. Everything lands in OUT. Options after
# OUT go to dpkg-buildpackage.
# usage: build-deb.sh [OUT [DPKG_BUILDPACKAGE_OPTION...]]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/package}
[ $# -gt 0 ] && shift

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
upstream=${version%-*}
src="$out/pastillon-$upstream"
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$src" "$out"/pastillon_* "$out"/pastillon-dbgsym_* "$out"/pastillon-"$upstream".tar.xz
tree=$(git -C "$top" stash create)
sh "$top/tools/release.sh" --out "$out" --no-check "$upstream" "${tree:-HEAD}" > /dev/null
tar -xJf "$out/pastillon-$upstream.tar.xz" -C "$out"
# debian/ as tracked in the work tree: the archive leaves it out.
git -C "$top" ls-files -z -- debian | tar -C "$top" --null -T - -cf - | tar -x -C "$src"
cd "$src"
dpkg-buildpackage -us -uc "$@"
ls "$out"/*.deb
