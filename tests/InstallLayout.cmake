# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty prefix and checks that every file of the
# desktop integration is where the desktop looks for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/pastillon
  bin/pastillon-pdf
  share/applications/pastillon.desktop
  share/metainfo/org.example.pastillon.metainfo.xml
  share/man/man1/pastillon.1.gz
  share/man/man1/pastillon-pdf.1.gz
  share/man/fr/man1/pastillon.1.gz
  share/man/fr/man1/pastillon-pdf.1.gz
  share/icons/hicolor/scalable/apps/pastillon.svg
  share/doc/pastillon/examples/eleves.csv
  share/doc/pastillon/examples/eleves-familles.csv
  share/doc/pastillon/examples/enseignants.csv
  share/doc/pastillon/examples/responsables.csv
  share/doc/pastillon/examples/responsables-familles.csv
  share/doc/pastillon/examples/planche-3x8.pst
  share/pastillon/planches/70x37-3x8.pst
  share/pastillon/planches/105x42.3-2x7.pst
  share/pastillon/planches/catalogue/avery-l7160.planche)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/pastillon.png)
endforeach()

foreach(path IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# The icon named by the entry must be the one installed, at each size.
file(STRINGS ${PREFIX}/share/applications/pastillon.desktop icon_line REGEX "^Icon=")
if(NOT icon_line STREQUAL "Icon=pastillon")
  message(FATAL_ERROR "unexpected icon entry: ${icon_line}")
endif()
# A file manager's "Ouvrir avec" hands the entry one extraction; the entry
# claims no file type, as most CSV files are no extraction.
file(READ ${PREFIX}/share/applications/pastillon.desktop entry)
if(NOT entry MATCHES "\nExec=pastillon %f\n" OR entry MATCHES "\nMimeType=")
  message(FATAL_ERROR "the entry does not take one file, or claims a file type:\n${entry}")
endif()

# The untranslated defaults are English, with French for a French desktop or
# locale: the entry's name and comment, and the manual pages.
foreach(key GenericName Comment Keywords)
  string(REGEX MATCH "\n${key}=([^\n]*)" english "${entry}")
  set(english "${CMAKE_MATCH_1}")
  string(REGEX MATCH "\n${key}\\[fr\\]=([^\n]*)" french "${entry}")
  set(french "${CMAKE_MATCH_1}")
  if(english STREQUAL "" OR french STREQUAL "" OR english STREQUAL french)
    message(FATAL_ERROR "the entry's ${key} is not English with a French translation:\n${entry}")
  endif()
endforeach()
if(NOT entry MATCHES "\nComment=Print address and name labels")
  message(FATAL_ERROR "the entry's comment is not the English one:\n${entry}")
endif()
# man takes its language from the locale; -L says the same where the French
# locale is not generated.
find_program(MAN man)
if(MAN)
  foreach(case "C;man1;NAME" "C.UTF-8;man1;NAME" "fr_FR.UTF-8;fr/man1;NOM")
    list(GET case 0 locale)
    list(GET case 1 folder)
    list(GET case 2 heading)
    foreach(page pastillon pastillon-pdf)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} LANG=${locale} LANGUAGE=
                              MANPATH=${PREFIX}/share/man ${MAN} -L ${locale} -w ${page}
                      OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
      if(NOT found STREQUAL "${PREFIX}/share/man/${folder}/${page}.1.gz")
        message(FATAL_ERROR "man under ${locale} finds for ${page}: '${found}', not ${folder}")
      endif()
      execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} LANG=${locale} LANGUAGE=
                              MANPATH=${PREFIX}/share/man MANWIDTH=80 ${MAN} -L ${locale} ${page}
                      OUTPUT_VARIABLE shown)
      if(NOT shown MATCHES "\n${heading}\n")
        message(FATAL_ERROR "man ${page} under ${locale} is not the page of ${folder}:\n${shown}")
      endif()
    endforeach()
  endforeach()
endif()
