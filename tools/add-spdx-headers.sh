#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the tree its licence header, in the comment
# syntax of its kind: the copyright line and SPDX-License-Identifier
# GPL-3.0-or-later (CC0-1.0 for the software centre data, as debian/copyright
# says). A file that has one already is left as it is, so the script can run
# again after any merge. A "#!" line, a manual page's coding line and an XML
# declaration stay first. Test data, fuzz seeds and pictures are no source
# and get none: a header would change what they are.
# With --check, nothing is written: the files without a header are named and
# the status is 1.
# usage: sh tools/add-spdx-headers.sh [--check]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
check=no
[ "${1:-}" = --check ] && check=yes

copyright="SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon"

# The tracked files, or every file where the tree is no git work tree (a
# release tarball).
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -- src tests tools bench cmake CMakeLists.txt .ci
    else
        find src tests tools bench cmake CMakeLists.txt .ci -type f 2>/dev/null | sort
    fi
}

# The comment that opens and closes a header line for a file, by its kind;
# nothing for what is no source.
syntax() {
    case "$1" in
    tests/data/* | tests/fuzz/corpus/* | bench/data/*) ;;
    *.cpp | *.h | *.hpp | *.c | *.cc) echo "// |" ;;
    *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.dict | *.desktop | .ci/run | tools/test-packages)
        echo "# |" ;;
    *.1) echo '.\" |' ;;
    *.xml.in | *.svg | *.md) echo "<!-- | -->" ;;
    esac
}

licence() {
    case "$1" in
    *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
    esac
}

# Where the header goes: after a first line that must stay first.
keep_first() {
    first=$(head -n 1 "$1")
    case "$first" in
    '#!'* | '.\" -*-'* | '<?xml'*) echo 1 ;;
    *) echo 0 ;;
    esac
}

missing=""
for file in $(sources); do
    [ -f "$file" ] || continue
    kind=$(syntax "$file")
    [ -n "$kind" ] || continue
    if head -n 6 "$file" | grep -q "SPDX-License-Identifier:"; then
        continue
    fi
    if [ "$check" = yes ]; then
        missing="$missing
  $file"
        continue
    fi
    open=${kind%%|*}
    close=${kind#*|}
    header="$open$copyright$close
${open}SPDX-License-Identifier: $(licence "$file")$close"
    after=$(keep_first "$file")
    {
        head -n "$after" "$file"
        printf '%s\n' "$header"
        tail -n +"$((after + 1))" "$file"
    } > "$file.spdx"
    # A new file in its place, so that a script being run keeps reading the
    # old one; with the mode of the old one (scripts stay executable).
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
done

if [ -n "$missing" ]; then
    echo "Fichiers sans en-tête de licence (sh tools/add-spdx-headers.sh les complète) :$missing"
    exit 1
fi
