# Tests of controls and windows: a widget application on the offscreen platform.
function(pastillon_widget_test name)
  add_executable(${name} ${name}.cpp WidgetTestMain.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest platform_widgets Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    PASTILLON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    PASTILLON_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()

pastillon_widget_test(TUpDownTest)
pastillon_widget_test(TSpeedButtonTest)
pastillon_widget_test(TImageTest)
pastillon_widget_test(AlignmentPicturesTest)
pastillon_widget_test(FontColorDialogTest)
