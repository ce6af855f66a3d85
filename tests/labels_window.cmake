# The print configuration window, driven on the offscreen platform; its PDF
# pages are compared with those of pastillon-pdf. The window tests hand it a
# selection model loaded as the selection window loads it.
pastillon_widgets_test(FmargesTest PdfText.cpp)
target_link_libraries(FmargesTest PRIVATE labels_window)
add_dependencies(FmargesTest pastillon-pdf)
target_compile_definitions(FmargesTest PRIVATE PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>"
  PASTILLON_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
pastillon_widgets_test(AlignmentPicturesTest)
target_link_libraries(AlignmentPicturesTest PRIVATE labels_window)
pastillon_widgets_test(ProfileFolderTest)
target_link_libraries(ProfileFolderTest PRIVATE labels_window)

# Printing from the window on the private print scheduler's queue.
add_executable(FmargesCupsTest FmargesCupsTest.cpp QtWidgetsTestMain.cpp PdfText.cpp)
target_link_libraries(FmargesCupsTest PRIVATE GTest::gtest labels_window Qt6::Test)
target_include_directories(FmargesCupsTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(FmargesCupsTest PRIVATE
  PASTILLON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
  PASTILLON_PDF="$<TARGET_FILE:pastillon-pdf>")
add_dependencies(FmargesCupsTest pastillon-pdf)
pastillon_cups_tests(FmargesCupsTest)
target_compile_definitions(ProfileFolderTest PRIVATE
  PASTILLON_SOURCE_PLANCHES_DIR="${PROJECT_SOURCE_DIR}/planches")
# A sheet profile of the source tree that a test loads through the window.
target_compile_definitions(FmargesTest PRIVATE
  PASTILLON_SOURCE_PLANCHES_DIR="${PROJECT_SOURCE_DIR}/planches")
# The window under test finds the shipped sheets beside the test programs.
pastillon_copy_sheets()
pastillon_widgets_test(CalibrationStoreTest)
target_link_libraries(CalibrationStoreTest PRIVATE labels_window)

# The same window on a desktop scaled by 2, set by the scaled tests' main.
add_executable(FmargesScaledTest FmargesScaledTest.cpp QtScaledWidgetsTestMain.cpp)
target_link_libraries(FmargesScaledTest PRIVATE GTest::gtest labels_window Qt6::Test)
target_include_directories(FmargesScaledTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
pastillon_test_setup(FmargesScaledTest)
pastillon_widgets_test(FapercuTest)
target_link_libraries(FapercuTest PRIVATE labels_window)
