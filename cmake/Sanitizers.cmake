# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# AddressSanitizer and UndefinedBehaviorSanitizer over everything built, and
# the libFuzzer targets, for the clang build that the test command adds next
# to the ordinary one. A sanitizer report ends the program: no fault passes
# with a warning only.
option(PASTILLON_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer (clang)" OFF)
option(PASTILLON_FUZZ "Build the libFuzzer targets of tests/fuzz (clang, with the sanitizers)" OFF)

if(PASTILLON_SANITIZE OR PASTILLON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The sanitizer and fuzz builds need clang: CC=clang CXX=clang++ cmake ...")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PASTILLON_FUZZ)
  # Coverage feedback from the libraries too, not only from the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
