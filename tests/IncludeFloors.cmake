# The include check lets a tree along the layers through, and refuses each way
# of running against them, naming the file and the fault.
# Usage: cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<folder> -P IncludeFloors.cmake

# Along the layers, with what a looser reading could take for a fault: blanks
# after '#', a system header starting with q, a list separator and a bracket
# in a comment, a .hpp header, a program including everything, and files of
# a core that include each other's headers one way down (a source its own
# header included).
function(write_tree)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/platform/core/Text.h "#include <string>\n")
  file(WRITE ${WORK}/platform/qt/QtText.cpp
       "#include <QString>\n#include <qpdf/QPDF.hh>\n#include \"platform/core/Text.h\"\n")
  file(WRITE ${WORK}/extraction/Reader.h
       "#  include <queue>\n#include <sys/stat.h> // a; [b\n#include \"platform/core/Text.h\"\n")
  file(WRITE ${WORK}/labels/Rule.hpp "#include \"extraction/Reader.h\"\n")
  file(WRITE ${WORK}/labels/Page.h "#include \"labels/Rule.hpp\"\n")
  file(WRITE ${WORK}/labels/Job.h "#include <vector>\n")
  file(WRITE ${WORK}/labels/Job.cpp "#include \"labels/Job.h\"\n#include \"labels/Page.h\"\n")
  file(WRITE ${WORK}/labels/window/Fmarges.cpp
       "#include <QFont>\n#include \"platform/qt/QtText.h\"\n#include \"labels/Rule.hpp\"\n")
  file(WRITE ${WORK}/app/pdf/PdfMain.cpp "#include \"labels/window/Fmarges.h\"\n")
endfunction()

function(run_check result output)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK}
                  RESULT_VARIABLE code ERROR_VARIABLE text)
  set(${result} ${code} PARENT_SCOPE)
  set(${output} "${text}" PARENT_SCOPE)
endfunction()

write_tree()
run_check(result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a tree along the layers was refused:\n${output}")
endif()

# The file added to the tree, the lines it gets, what the refusal says.
string(ASCII 239 187 191 byte_order_mark)
set(cases
  "extraction/Reader.h" "#include \"labels/Rule.hpp\"" "may include only extraction, platform/core"
  "extraction/Reader.h" "#include <labels/Rule.hpp>" "a project header is included in quotes"
  "extraction/Reader.h" "#include <Rule.hpp>" "a project header is included in quotes"
  "extraction/Reader.h" "#  include \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.h" " \t%: include \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Marked.h" "${byte_order_mark}#include \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.h" "#/* x */include \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.h" "#\\\ninclude \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.h" "#import \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.h" "#include_next <labels/Rule.hpp>" "a project header is included in quotes"
  "extraction/Reader.h" "#define RULE \"labels/Rule.hpp\"\n#include RULE" "names its file on its own line"
  "extraction/Reader.h" "#include \"Text.h\"" "include by the path from src/"
  "extraction/Reader.h" "#include \"extraction/Rules\"" "which this check reads"
  "labels/Rule.cpp" "#include <qstring.h>" "labels is built without Qt"
  "labels/Rule.cpp" "#include <QtCore/QString>" "labels is built without Qt"
  "extraction/Reader.hpp" "#include \"labels/Rule.hpp\"" "may include only extraction"
  "extraction/Reader.INL" "#include \"labels/Rule.hpp\"" "may include only extraction"
  "tools/Helper.h" "#include <string>" "has no row in cmake/Layers.cmake"
  "labels/Rule.hpp" "#include \"labels/Page.h\"" "it leads back to labels/Rule: no two files"
  "labels/Rule.cpp" "#include \"labels/Job.h\"" "it leads back to labels/Rule: no two files")
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 3)
  math(EXPR at_lines "${at} + 1")
  math(EXPR at_says "${at} + 2")
  list(GET cases ${at} file)
  list(GET cases ${at_lines} lines)
  list(GET cases ${at_says} says)
  write_tree()
  file(APPEND ${WORK}/${file} "${lines}\n")
  run_check(result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${file} with '${lines}' was let through")
  endif()
  string(FIND "${output}" "${file}: " names_file)
  string(FIND "${output}" "${says}" names_fault)
  if(names_file EQUAL -1 OR names_fault EQUAL -1)
    message(FATAL_ERROR "${file} with '${lines}' was refused without '${says}':\n${output}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/CMakeLists.txt "add_subdirectory(labels)\n")
run_check(result output)
if(result EQUAL 0 OR NOT output MATCHES "no C or C\\+\\+ source")
  message(FATAL_ERROR "a tree without sources was let through:\n${output}")
endif()
