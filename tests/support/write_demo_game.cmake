# ctest's set-up of a demo game folder: FOLDER emptied, then written by ZEQ_DATA, leaving out
# the piece of content WITHOUT names (none when empty).
#   cmake -DZEQ_DATA=path/zeq-data -DFOLDER=dir [-DWITHOUT=music] -P write_demo_game.cmake
file(REMOVE_RECURSE "${FOLDER}")
set(args)
if(WITHOUT)
  set(args --without "${WITHOUT}")
endif()
execute_process(COMMAND "${ZEQ_DATA}" "${FOLDER}" ${args} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "zeq-data ${FOLDER}: ${result}")
endif()
