# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a whole: its desktop entry and what an installation puts in
# place.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME DesktopEntryValid
         COMMAND ${DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/src/app/desktop/pastillon.desktop)

add_test(NAME InstallLayout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-root
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/InstallLayout.cmake)

pastillon_qt_test(ContactMailTest)
target_link_libraries(ContactMailTest PRIVATE app_mail)
pastillon_qt_test(DesktopMailLinkTest)
target_link_libraries(DesktopMailLinkTest PRIVATE app_mail Qt6::Test)

# The program's windows, driven on the offscreen platform with scripted
# dialogs and a mail link that only records.
pastillon_widgets_test(Form1Test)
target_link_libraries(Form1Test PRIVATE app_windows)
pastillon_widgets_test(Form4Test)
target_link_libraries(Form4Test PRIVATE app_windows)
pastillon_widgets_test(StartupTest)
target_link_libraries(StartupTest PRIVATE app_windows)
pastillon_widgets_test(PastillonUseTest PdfText.cpp)
target_link_libraries(PastillonUseTest PRIVATE app_windows)

# The program's command line and its start where no display answers, the
# program itself run.
pastillon_qt_test(PastillonProgramTest PdfText.cpp)
target_link_libraries(PastillonProgramTest PRIVATE Qt6::Test)
add_dependencies(PastillonProgramTest pastillon)
target_compile_definitions(PastillonProgramTest PRIVATE
  PASTILLON="$<TARGET_FILE:pastillon>" PASTILLON_VERSION="${PROJECT_VERSION}")
pastillon_qt_test(ProgramCommandLineTest)
target_link_libraries(ProgramCommandLineTest PRIVATE app_windows)
pastillon_core_test(DisplayCheckTest)
target_link_libraries(DisplayCheckTest PRIVATE app_windows)

# The manual pages against each program's --help.
add_test(NAME ManPages
         COMMAND ${CMAKE_COMMAND}
                 -DPROGRAM=$<TARGET_FILE:pastillon> -DPDF_PROGRAM=$<TARGET_FILE:pastillon-pdf>
                 -DPAGES=${CMAKE_BINARY_DIR}/src/app/man
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/ManPages.cmake)

# What a software centre reads of the program.
find_program(APPSTREAMCLI appstreamcli REQUIRED)
add_test(NAME AppStreamValid
         COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                 ${CMAKE_BINARY_DIR}/src/app/org.example.pastillon.metainfo.xml)

# The Debian packages, built twice through debian/, compared, unpacked and
# checked; skipped, with the reason, where Debian's packaging tools are missing.
add_test(NAME DebianPackage
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/debian-package
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/DebianPackage.cmake)
set_tests_properties(DebianPackage PROPERTIES SKIP_REGULAR_EXPRESSION "SKIP: " TIMEOUT 3600)

# One version in the programs, the manual pages, the software centre data,
# NEWS and the Debian changelog.
add_test(NAME ReleaseVersion
         COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DMETAINFO=${CMAKE_BINARY_DIR}/src/app/org.example.pastillon.metainfo.xml
                 -DPAGES=${CMAKE_BINARY_DIR}/src/app/man
                 "-DPROGRAMS=$<TARGET_FILE:pastillon>$<SEMICOLON>$<TARGET_FILE:pastillon-pdf>"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/ReleaseVersion.cmake)
