# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Tests over Qt run on the offscreen platform (their main sets it) with a
# pinned locale.
function(pastillon_qt_test name)
  add_executable(${name} ${name}.cpp QtTestMain.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest Qt6::Gui)
  pastillon_test_setup(${name})
endfunction()

pastillon_qt_test(PainterSurfaceTest PdfText.cpp)
target_link_libraries(PainterSurfaceTest PRIVATE labels_core platform_qt)
pastillon_qt_test(PdfPrintTest PdfText.cpp PdfCatalog.cpp)
target_link_libraries(PdfPrintTest PRIVATE labels_core platform_qt PkgConfig::QPDF)
pastillon_qt_test(PastillonPdfTest PdfText.cpp PdfCatalog.cpp)
add_dependencies(PastillonPdfTest pastillon-pdf)
target_compile_definitions(PastillonPdfTest PRIVATE
  PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>")
target_link_libraries(PastillonPdfTest PRIVATE platform_core PkgConfig::QPDF)
pastillon_qt_test(PastillonPdfSheetsTest PdfText.cpp)
add_dependencies(PastillonPdfSheetsTest pastillon-pdf)
target_compile_definitions(PastillonPdfSheetsTest PRIVATE
  PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>")
target_link_libraries(PastillonPdfSheetsTest PRIVATE platform_core)
pastillon_qt_test(PastillonLettersTest PdfText.cpp)
add_dependencies(PastillonLettersTest pastillon-pdf)
target_compile_definitions(PastillonLettersTest PRIVATE
  PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>"
  PASTILLON_SHEETS="${PROJECT_SOURCE_DIR}/planches")
pastillon_qt_test(PdfBufferPrinterTest PdfText.cpp PdfCatalog.cpp)
target_link_libraries(PdfBufferPrinterTest PRIVATE labels_core platform_qt PkgConfig::QPDF)

include(cups/cups.cmake)
add_executable(CupsPrintTest CupsPrintTest.cpp QtTestMain.cpp PdfText.cpp)
target_link_libraries(CupsPrintTest PRIVATE GTest::gtest labels_core platform_qt)
target_include_directories(CupsPrintTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(CupsPrintTest PRIVATE Qt6::Test)
target_compile_definitions(CupsPrintTest PRIVATE PASTILLON_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
pastillon_cups_tests(CupsPrintTest)
pastillon_qt_test(SettingsFileTest)
target_link_libraries(SettingsFileTest PRIVATE platform_qt)
