# Refuses an include that runs against the layers of cmake/Layers.cmake: a
# file under src/ may include only its own folder and the folders its row
# names, a project header only in quotes by its path from src/, and a folder
# built without Qt no Qt header at all. Every C or C++ source and header is
# read, whatever its extension. Run by the build (target include_floors)
# before any library is compiled. In a folder built without Qt (a core), no
# two files may include each other, directly or through others of the
# folder: a header and its source are one file there, so that the files of a
# core stand in one order downward.
# Usage: cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "Includes against the layers: SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()
set(source_name "\\.(h|hh|hpp|hxx|h\\+\\+|inl|ipp|tpp|c|cc|cpp|cxx|c\\+\\+)$")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(sources "")
set(tails "")
foreach(file IN LISTS files)
  string(TOLOWER "${file}" lower)
  if(lower MATCHES "${source_name}")
    list(APPEND sources "${file}")
  endif()
  # Every end of a path under src/, which an angle-bracket include could
  # reach through an include folder.
  set(tail "${file}")
  while(tail MATCHES "/")
    list(APPEND tails "${tail}")
    string(REGEX REPLACE "^[^/]*/" "" tail "${tail}")
  endwhile()
  list(APPEND tails "${tail}")
endforeach()
if(NOT sources)
  message(FATAL_ERROR
    "Includes against the layers: no C or C++ source under ${SOURCE_DIR} (SOURCE_DIR is the src/ folder)")
endif()

# Blanks and comments, which the preprocessor reads as one space, around the
# '#' (or its digraph) and the directive's name. A byte order mark is
# dropped and the lines a final backslash joins are joined before reading.
set(blank "([ \t]|/\\*[^*]*\\*+([^*/][^*]*\\*+)*/)*")
set(directive "${blank}(#|%:)${blank}(include_next|include|import)")
string(ASCII 239 187 191 byte_order_mark)
set(refused "")
set(core_units "")
foreach(source IN LISTS sources)
  get_filename_component(folder "${source}" DIRECTORY)
  pastillon_layer_of("${folder}" layer)
  if(NOT layer_folder)
    list(APPEND refused "${source}: folder '${folder}' has no row in cmake/Layers.cmake")
    continue()
  endif()
  list(JOIN layer_floor ", " floor_names)
  if(floor_names)
    set(floor_names ", ${floor_names}")
  endif()
  file(READ ${SOURCE_DIR}/${source} text)
  string(REGEX REPLACE "^${byte_order_mark}" "" text "${text}")
  string(REGEX REPLACE "\\\\\r?\n" "" text "${text}")
  # A list separator or a bracket in a line would cut the lines apart.
  string(REGEX REPLACE "[][;]" "," text "${text}")
  string(REGEX MATCHALL "(^|\n)${directive}([^A-Za-z0-9_\n][^\n]*)?" lines "${text}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REGEX REPLACE "^${directive}${blank}" "" operand "${line}")
    if(operand MATCHES "^\"([^\"]*)\"")
      set(name "${CMAKE_MATCH_1}")
      get_filename_component(target "${name}" DIRECTORY)
      string(TOLOWER "${name}" lower)
      pastillon_may_include("${folder}" "${layer_floor}" "${target}" allowed)
      if(NOT target)
        list(APPEND refused "${source}: ${line} (include by the path from src/)")
      elseif(NOT lower MATCHES "${source_name}")
        list(APPEND refused
          "${source}: ${line} (a project header ends in .h, .hpp or another C++ extension, which this check reads)")
      elseif(NOT allowed)
        list(APPEND refused
          "${source}: ${line} (a file of ${folder} may include only ${folder}${floor_names})")
      elseif(layer_qt STREQUAL "no" AND target STREQUAL folder)
        string(REGEX REPLACE "\\.[^./]*$" "" from "${source}")
        string(REGEX REPLACE "\\.[^./]*$" "" to "${name}")
        if(NOT from STREQUAL to)
          list(APPEND core_units "${from}")
          list(APPEND includes_${from} "${to}")
          list(APPEND lines_${from} "${source}: ${line}|${to}")
        endif()
      endif()
    elseif(operand MATCHES "^<([^>]*)>")
      set(name "${CMAKE_MATCH_1}")
      if(name IN_LIST tails)
        list(APPEND refused
          "${source}: ${line} (a project header is included in quotes, by its path from src/)")
      elseif(layer_qt STREQUAL "no" AND name MATCHES "^Q|^q[^/]*\\.h$")
        list(APPEND refused "${source}: ${line} (${folder} is built without Qt)")
      endif()
    else()
      list(APPEND refused
        "${source}: ${line} (an include names its file on its own line, in quotes or angle brackets)")
    endif()
  endforeach()
endforeach()
# Each include between two files of a core whose target leads back to its
# source.
list(REMOVE_DUPLICATES core_units)
foreach(unit IN LISTS core_units)
  foreach(entry IN LISTS lines_${unit})
    string(REGEX MATCH "^(.*)\\|([^|]*)$" entry "${entry}")
    set(at "${CMAKE_MATCH_1}")
    set(reached "")
    set(next "${CMAKE_MATCH_2}")
    while(next)
      list(POP_FRONT next step)
      if(NOT step IN_LIST reached)
        list(APPEND reached "${step}")
        list(APPEND next ${includes_${step}})
      endif()
    endwhile()
    if(unit IN_LIST reached)
      list(APPEND refused
        "${at} (it leads back to ${unit}: no two files of a core include each other, directly or through others)")
    endif()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
