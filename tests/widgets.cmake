# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Window tests: the real windows on the offscreen platform, a widgets
# application (its main sets the platform), scripted dialogs
# (ScriptedDialogs.h) and a pinned locale.
function(pastillon_widgets_test name)
  add_executable(${name} ${name}.cpp QtWidgetsTestMain.cpp ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest platform_widgets Qt6::Test)
  pastillon_test_setup(${name})
endfunction()

pastillon_widgets_test(TXiButtonTest)
pastillon_widgets_test(TXiPanelTest)
pastillon_widgets_test(TCheckListBoxTest)
pastillon_widgets_test(HandlerGuardTest)
pastillon_widgets_test(QtDialogsTest)
pastillon_widgets_test(TUpDownTest)
pastillon_widgets_test(TFindEditTest)
pastillon_widgets_test(TSpeedButtonTest)
pastillon_widgets_test(TImageTest)
pastillon_widgets_test(FontColorDialogTest)
pastillon_widgets_test(ToolkitFrenchTest)
pastillon_widgets_test(WindowSetupTest)

pastillon_widgets_test(FouvertureTest)
target_link_libraries(FouvertureTest PRIVATE extraction_window)

# The real dialogs on a desktop scaled by 2, on the private test scheduler's
# queues; its main sets the scale.
add_executable(QtDialogsCupsTest QtDialogsCupsTest.cpp QtScaledWidgetsTestMain.cpp)
target_link_libraries(QtDialogsCupsTest PRIVATE GTest::gtest platform_widgets Qt6::Test)
target_include_directories(QtDialogsCupsTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
pastillon_cups_tests(QtDialogsCupsTest)
