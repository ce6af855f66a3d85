#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds the cores for another architecture with Debian's cross
# compiler and runs their tests there: arm64, where long double is not the
# x87 format, under qemu-user; i386, whose i686 code carries float arithmetic
# in x87 registers, on this x86-64 machine itself. Among the tests are the
# label numbers over a table of sheets, margins, resolutions and texts, which
# must be those of x86-64 to the bit. The libraries of the other architecture
# come from "sh tools/bootstrap.sh test".
# usage: sh tools/cross-check.sh arm64|i386 [BUILD_FOLDER]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
arch=${1:?usage: cross-check.sh arm64|i386 [BUILD_FOLDER]}
case "$arch" in
arm64) toolchain=aarch64-linux-gnu ;;
i386) toolchain=i686-linux-gnu ;;
*) echo "cross-check.sh : architecture inconnue : $arch" >&2; exit 2 ;;
esac
build=${2:-$top/build-$arch}
# PASTILLON_JOBS bounds the parallel jobs where several builds share one machine.
jobs=${PASTILLON_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$top" -B "$build" -G Ninja --toolchain "$top/cmake/$toolchain.cmake" \
    -DPASTILLON_CORE_ONLY=ON -DPASTILLON_TESTS=ON
cmake --build "$build" --parallel "$jobs"
# Under qemu-user the tests leave out what checks the emulator itself
# (tests/CMakeLists.txt).
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
