# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# A private print scheduler for the tests that print on a real queue: one
# fixture starts it before the first of them and stops it after the last.
# Those tests print one at a time, since the queue has one output file.
set(PASTILLON_CUPS_DIR ${CMAKE_BINARY_DIR}/cups-test)
set(PASTILLON_CUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/cupsd-fixture.sh)

add_test(NAME cups.start COMMAND sh ${PASTILLON_CUPS_SCRIPT} start ${PASTILLON_CUPS_DIR})
add_test(NAME cups.stop COMMAND sh ${PASTILLON_CUPS_SCRIPT} stop ${PASTILLON_CUPS_DIR})
set_tests_properties(cups.start PROPERTIES FIXTURES_SETUP cups TIMEOUT 60)
set_tests_properties(cups.stop PROPERTIES FIXTURES_CLEANUP cups TIMEOUT 60)

# Registers the GoogleTest cases of target, found in its sources, to run
# against the private scheduler: CUPS_SERVER names its socket,
# PASTILLON_CUPS_QUEUE the queue, PASTILLON_CUPS_OUTPUT the file the queue
# prints into and PASTILLON_CUPS_LOG the scheduler's log. (The cases are
# registered at configure time: test properties that are lists do not pass
# through gtest_discover_tests.)
function(pastillon_cups_tests target)
  gtest_add_tests(TARGET ${target} TEST_LIST cases)
  set_tests_properties(${cases} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;CUPS_SERVER=${PASTILLON_CUPS_DIR}/cups.sock;PASTILLON_CUPS_QUEUE=pastillon-test;PASTILLON_CUPS_OUTPUT=${PASTILLON_CUPS_DIR}/out/pastillon-test.ps;PASTILLON_CUPS_LOG=${PASTILLON_CUPS_DIR}/run/log/error_log"
    FIXTURES_REQUIRED cups
    RESOURCE_LOCK pastillon-cups-queue
    TIMEOUT 120)
endfunction()
