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
  share/pastillon/eleves.csv
  share/pastillon/responsables.csv
  share/pastillon/planche-3x8.pst
  share/pastillon/planches/70x37-3x8.pst
  share/pastillon/planches/105x42.3-2x7.pst)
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
# A file manager's "Ouvrir avec" hands the entry one extraction.
file(READ ${PREFIX}/share/applications/pastillon.desktop entry)
if(NOT entry MATCHES "\nExec=pastillon %f\n" OR NOT entry MATCHES "\nMimeType=text/csv;\n")
  message(FATAL_ERROR "the entry does not take a CSV file:\n${entry}")
endif()
