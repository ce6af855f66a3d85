# Window tests: the real windows on the offscreen platform, a widgets
# application, scripted dialogs (ScriptedDialogs.h) and a pinned locale.
function(pastillon_widgets_test name)
  add_executable(${name} ${name}.cpp QtWidgetsTestMain.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest platform_widgets Qt6::Test)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    PASTILLON_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    PASTILLON_EXAMPLES="${CMAKE_SOURCE_DIR}/examples")
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()

pastillon_widgets_test(TXiButtonTest)
pastillon_widgets_test(TXiPanelTest)
pastillon_widgets_test(TCheckListBoxTest)
pastillon_widgets_test(HandlerGuardTest)
pastillon_widgets_test(QtDialogsTest)
