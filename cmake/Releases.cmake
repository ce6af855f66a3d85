# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The releases, from NEWS: each heading "Pastillon X.Y.Z (YYYY-MM-DD)", the
# newest first. The version itself is the one of project() alone; NEWS must
# open on its section, whose date becomes the release date of the manual
# pages and the software centre data (PASTILLON_RELEASE_DATE), and every
# heading a <release> of the metainfo (PASTILLON_METAINFO_RELEASES).
set(PASTILLON_NEWS ${PROJECT_SOURCE_DIR}/NEWS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PASTILLON_NEWS})
set(heading_rule "^Pastillon ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
file(STRINGS ${PASTILLON_NEWS} headings REGEX "${heading_rule}")
if(NOT headings)
  message(FATAL_ERROR "NEWS has no heading \"Pastillon X.Y.Z (YYYY-MM-DD)\"")
endif()
list(GET headings 0 newest)
string(REGEX REPLACE "${heading_rule}" "\\1" newest_version "${newest}")
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS opens on ${newest_version}, the build is ${PROJECT_VERSION}: "
                      "NEWS gets a section for ${PROJECT_VERSION} first")
endif()
string(REGEX REPLACE "${heading_rule}" "\\2" PASTILLON_RELEASE_DATE "${newest}")
set(PASTILLON_METAINFO_RELEASES "")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "${heading_rule}" "    <release version=\"\\1\" date=\"\\2\"/>"
         release "${heading}")
  string(APPEND PASTILLON_METAINFO_RELEASES "${release}\n")
endforeach()
string(STRIP "${PASTILLON_METAINFO_RELEASES}" PASTILLON_METAINFO_RELEASES)
