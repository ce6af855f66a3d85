# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The release says one version everywhere: the build's (VERSION), the first
# section of NEWS and its date, the software centre data's newest release,
# each program's --version, the four manual pages, and the Debian changelog
# where the tree has one (a release tarball leaves debian/ out).
# Usage: cmake -DVERSION=<x.y.z> -DSOURCE_DIR=<tree> -DMETAINFO=<built metainfo>
#              -DPAGES=<built manual pages> -DPROGRAMS=<program;...> -P ReleaseVersion.cmake
file(STRINGS ${SOURCE_DIR}/NEWS headings REGEX "^Pastillon [^ ]+ \\([^)]*\\)$")
list(GET headings 0 newest)
if(NOT newest MATCHES "^Pastillon ${VERSION} \\(([0-9-]+)\\)$")
  message(FATAL_ERROR "NEWS opens on \"${newest}\", not on ${VERSION}")
endif()
set(date ${CMAKE_MATCH_1})

file(READ ${METAINFO} metainfo)
if(NOT metainfo MATCHES "<releases>[ \n]*<release version=\"${VERSION}\" date=\"${date}\"/>")
  message(FATAL_ERROR "the metainfo's newest release is not ${VERSION} of ${date}:\n${metainfo}")
endif()

foreach(program IN LISTS PROGRAMS)
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${program} --version OUTPUT_VARIABLE said RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT said MATCHES "^${name} ${VERSION}\n")
    message(FATAL_ERROR "${name} --version says: ${result} ${said}")
  endif()
endforeach()

foreach(page pastillon.1 pastillon-pdf.1 fr/pastillon.1 fr/pastillon-pdf.1)
  file(STRINGS ${PAGES}/${page} title REGEX "^\\.TH ")
  if(NOT title MATCHES " \"${date}\" \"Pastillon ${VERSION}\" ")
    message(FATAL_ERROR "the manual page ${page} is not of ${VERSION} (${date}): ${title}")
  endif()
endforeach()

if(EXISTS ${SOURCE_DIR}/debian/changelog)
  file(STRINGS ${SOURCE_DIR}/debian/changelog first LIMIT_COUNT 1)
  if(NOT first MATCHES "^pastillon \\(${VERSION}-[0-9]+\\) ")
    message(FATAL_ERROR "debian/changelog opens on \"${first}\", not on ${VERSION}")
  endif()
endif()
