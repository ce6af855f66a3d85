#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Pastillon and runs every test of "sh tools/bootstrap.sh test" on
# Debian 13 (trixie), in a chroot made by debootstrap from the Debian archive.
# The chroot is kept between runs (only the sources are laid anew), so the
# second run downloads nothing but the packages that changed. Run as root.
# usage: sh tools/debian13-check.sh [CHROOT_FOLDER [MIRROR]]
set -eu

top=$(cd "$(dirname "$0")/.." && pwd)
root=${1:-/var/tmp/pastillon-debian13}
mirror=${2:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "debian13-check.sh : à lancer en tant que root (chroot, debootstrap)." >&2
    exit 1
fi
if ! command -v debootstrap >/dev/null 2>&1; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
    rm -rf "$root"
    debootstrap --variant=minbase trixie "$root" "$mirror"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# A run stopped in the middle of an installation leaves dpkg to finish it.
chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin dpkg --configure -a

# The tracked files as they stand in the work tree, changes not yet committed
# included, as a fresh clone would have them: no build folder comes along.
# They are one commit of a repository of their own, which the release
# tarball of the package test is made from.
tree=$(git -C "$top" stash create)
rm -rf "$root/build/pastillon"
mkdir -p "$root/build/pastillon"
git -C "$top" archive --format=tar "${tree:-HEAD}" | tar -x -C "$root/build/pastillon"
# debian/ as tracked in the work tree: the archive leaves it out.
git -C "$top" ls-files -z -- debian | tar -C "$top" --null -T - -cf - |
    tar -x -C "$root/build/pastillon"
git -C "$root/build/pastillon" init -q
git -C "$root/build/pastillon" add -A
git -C "$root/build/pastillon" -c user.name=Pastillon -c user.email=auteur@example.org \
    commit -qm "Les sources à vérifier sous Debian 13"

# The mounts live in a namespace of their own and go with it.
exec unshare --mount --propagation private sh -eu -c '
root=$1
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 \
    PASTILLON_JOBS="${PASTILLON_JOBS:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    sh -c "cd /build/pastillon && sh tools/bootstrap.sh test"
' sh "$root"
