# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# Each program's manual pages, English and French, name every option of its
# --help and are read by man without a warning. Usage: cmake -DPROGRAM=<pastillon>
# -DPDF_PROGRAM=<pastillon-pdf> -DPAGES=<dir> -P ManPages.cmake
foreach(program ${PROGRAM} ${PDF_PROGRAM})
  get_filename_component(name ${program} NAME)
  execute_process(COMMAND ${program} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name} --help failed: ${result}")
  endif()
  string(REGEX MATCHALL "--[a-z0-9-]+" options "${help}")
  list(REMOVE_DUPLICATES options)
  if(NOT options)
    message(FATAL_ERROR "no option in the help of ${name}")
  endif()
  foreach(language "" fr/)
    file(READ ${PAGES}/${language}${name}.1 page)
    foreach(option IN LISTS options)
      string(REPLACE "-" "\\-" roff "${option}")
      string(FIND "${page}" "${roff}" at)
      if(at EQUAL -1)
        message(FATAL_ERROR "the manual page ${language}${name}.1 does not name ${option}")
      endif()
    endforeach()
    execute_process(COMMAND man --warnings -E UTF-8 -l -Tutf8 -Z ${PAGES}/${language}${name}.1.gz
                    OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE result)
    if(NOT result EQUAL 0 OR warnings)
      message(FATAL_ERROR "man on the page ${language}${name}.1: ${result}\n${warnings}")
    endif()
  endforeach()
endforeach()
