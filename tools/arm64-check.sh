#!/bin/sh
# Cross-builds the cores for arm64, where long double is not the x87 format,
# with Debian's g++-aarch64-linux-gnu, and runs their tests under qemu-user:
# among them the label numbers over a table of sheets, margins, resolutions
# and texts, which must be those of x86 to the bit. The arm64 libraries come
# from "sh tools/bootstrap.sh test".
# usage: sh tools/arm64-check.sh [BUILD_FOLDER]
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-arm64}
jobs=$(nproc 2>/dev/null || echo 2)

cmake -S "$top" -B "$build" -G Ninja --toolchain "$top/cmake/aarch64-linux-gnu.cmake" \
    -DPASTILLON_CORE_ONLY=ON -DPASTILLON_TESTS=ON
cmake --build "$build" --parallel "$jobs"
# Left out, as what they check is the emulator's and not the program's: the
# size qemu-user gives /proc/self/maps (a file the kernel says is empty), and
# a memory limit that applies to the emulator's own address space.
ctest --test-dir "$build" --output-on-failure --parallel "$jobs" \
    -E 'AFileLargerThanTheBoundIsRefusedNamingItsSize|AFileTooLargeForTheMemoryIsAReadFailure'
