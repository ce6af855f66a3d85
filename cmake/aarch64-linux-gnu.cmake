# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds for arm64 with Debian's cross compiler, against the arm64
# libraries installed beside the machine's own (multiarch), and runs what
# was built through qemu-user: the cores and their tests (tools/cross-check.sh).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
