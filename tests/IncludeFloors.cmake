# The include check refuses a reader file that includes the print job, and
# a label rule that includes Qt, and lets the same tree through without them.
# Usage: cmake -DCHECK=<CheckIncludes.cmake> -DWORK=<folder> -P IncludeFloors.cmake
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/extraction/Reader.h "#include \"platform/core/Text.h\"\n")
file(WRITE ${WORK}/labels/Rule.cpp "#include <vector>\n#include \"extraction/Reader.h\"\n")

function(check expect_ok what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK}
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  if(expect_ok AND NOT result EQUAL 0)
    message(FATAL_ERROR "${what} was refused:\n${output}")
  elseif(NOT expect_ok AND result EQUAL 0)
    message(FATAL_ERROR "${what} was let through")
  endif()
endfunction()

check(TRUE "a tree along the layers")
file(APPEND ${WORK}/extraction/Reader.h "#include \"labels/PrintJob.h\"\n")
check(FALSE "the reader including the print job")
file(WRITE ${WORK}/extraction/Reader.h "#include \"Text.h\"\n")
check(FALSE "an include by a bare file name")
file(WRITE ${WORK}/extraction/Reader.h "\n")
file(APPEND ${WORK}/labels/Rule.cpp "#include <QFont>\n")
check(FALSE "a label rule including Qt")
