# Refuses an include that runs against the layers: each folder under src/ may
# include only the folders listed for it, and the toolkit-free ones no Qt
# header at all. Run by the build (target include_floors) before any library
# is compiled. Usage: cmake -DSOURCE_DIR=<src> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
set(floors
  "platform/core=platform/core"
  "platform/qt=platform/core,platform/qt"
  "platform/widgets=platform/core,platform/qt,platform/widgets"
  "extraction=platform/core,extraction"
  "extraction/window=platform/core,platform/qt,platform/widgets,extraction,extraction/window"
  "labels=platform/core,extraction,labels"
  "labels/window=platform/core,platform/qt,platform/widgets,extraction,labels,labels/window"
  "app=*")
set(qt_free platform/core extraction labels)

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(refused "")
foreach(source IN LISTS sources)
  get_filename_component(folder ${source} DIRECTORY)
  string(REGEX REPLACE "^app/.*" "app" folder "${folder}")
  set(allowed "")
  foreach(floor IN LISTS floors)
    string(REPLACE "=" ";" pair "${floor}")
    list(GET pair 0 name)
    if(name STREQUAL folder)
      list(GET pair 1 allowed)
      string(REPLACE "," ";" allowed "${allowed}")
    endif()
  endforeach()
  if(NOT allowed)
    list(APPEND refused "${source}: folder ${folder} has no floor in cmake/CheckIncludes.cmake")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include \"(.*)/[^/]+\"")
      set(target_folder ${CMAKE_MATCH_1})
      if(NOT allowed STREQUAL "*" AND NOT target_folder IN_LIST allowed)
        list(JOIN allowed ", " names)
        list(APPEND refused "${source}: ${line} (a file of ${folder} may include only ${names})")
      endif()
    elseif(line MATCHES "^#include \"")
      list(APPEND refused "${source}: ${line} (include by the path from src/)")
    elseif(line MATCHES "^#include <Q" AND folder IN_LIST qt_free)
      list(APPEND refused "${source}: ${line} (${folder} is built without Qt)")
    endif()
  endforeach()
endforeach()
if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
