# Runs the demo (DEMO) with a command line that cannot be run (ARGS, separated by "|") and checks that it
# ends with the usage status 2 and one error naming the option (EXPECT), never with a crash.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${DEMO} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status STREQUAL "2")
  message(FATAL_ERROR "demo ${args}: exit status ${status}, not 2\n${out}${err}")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "demo ${args}: no \"${EXPECT}\" in its error output:\n${err}")
endif()
