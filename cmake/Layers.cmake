# SPDX-FileCopyrightText: 2026 Les auteurs de Pastillon
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers under src/, written once. The include check reads them, the
# configure step proves that each library links only within its floor and
# that CONTRIBUTING.md's table says the same (cmake/LayersAgree.cmake).
#
# One row per folder: the folder; its libraries; the folders its files may
# include besides their own ("x/*" is x and every folder below it, "*" any,
# "-" none); whether it builds with Qt. A row written "x/*" takes in x and
# the folders below it; every other folder with sources needs its own row.
set(PASTILLON_LAYERS
  "platform/core     | platform_core     | -                                | no"
  "platform/qt       | platform_qt       | platform/core                    | yes"
  "platform/widgets  | platform_widgets  | platform/core, platform/qt       | yes"
  "extraction        | extraction_core   | platform/core                    | no"
  "extraction/window | extraction_window | platform/*, extraction           | yes"
  "labels            | labels_core       | platform/core, extraction        | no"
  "labels/window     | labels_window     | platform/*, extraction, labels   | yes"
  "app/*             | app_cli, app_mail, app_windows, pastillon, pastillon-pdf | * | yes")

# Sets <prefix>_folder, <prefix>_libraries, <prefix>_floor (lists) and
# <prefix>_qt (yes or no) from one row of PASTILLON_LAYERS.
function(pastillon_layer_row row prefix)
  string(REPLACE "|" ";" cells "${row}")
  list(TRANSFORM cells STRIP)
  list(GET cells 0 folder)
  list(GET cells 1 libraries)
  list(GET cells 2 floor)
  list(GET cells 3 qt)
  string(REGEX REPLACE " *, *" ";" libraries "${libraries}")
  string(REGEX REPLACE " *, *" ";" floor "${floor}")
  if(floor STREQUAL "-")
    set(floor "")
  endif()
  set(${prefix}_folder "${folder}" PARENT_SCOPE)
  set(${prefix}_libraries "${libraries}" PARENT_SCOPE)
  set(${prefix}_floor "${floor}" PARENT_SCOPE)
  set(${prefix}_qt "${qt}" PARENT_SCOPE)
endfunction()

# Whether <folder> is <pattern>: the same folder, or for "x/*" x or a folder
# below it, or anything for "*".
function(pastillon_folder_matches folder pattern result)
  set(match FALSE)
  if(pattern STREQUAL "*" OR folder STREQUAL pattern)
    set(match TRUE)
  elseif(pattern MATCHES "^(.*)/\\*$")
    set(stem "${CMAKE_MATCH_1}")
    string(FIND "${folder}/" "${stem}/" at)
    if(at EQUAL 0)
      set(match TRUE)
    endif()
  endif()
  set(${result} ${match} PARENT_SCOPE)
endfunction()

# The row of PASTILLON_LAYERS that <folder> belongs to (the first that
# matches), as pastillon_layer_row sets it; <prefix>_folder is empty if none.
function(pastillon_layer_of folder prefix)
  set(${prefix}_folder "" PARENT_SCOPE)
  foreach(row IN LISTS PASTILLON_LAYERS)
    pastillon_layer_row("${row}" layer)
    pastillon_folder_matches("${folder}" "${layer_folder}" match)
    if(match)
      foreach(part folder libraries floor qt)
        set(${prefix}_${part} "${layer_${part}}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
endfunction()

# Whether a file of <folder> may include a file of <target>: its own folder
# or one its row's floor names.
function(pastillon_may_include folder floor target result)
  set(allowed FALSE)
  foreach(pattern IN ITEMS "${folder}" ${floor})
    pastillon_folder_matches("${target}" "${pattern}" match)
    if(match)
      set(allowed TRUE)
    endif()
  endforeach()
  set(${result} ${allowed} PARENT_SCOPE)
endfunction()
