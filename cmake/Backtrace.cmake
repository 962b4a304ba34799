# The symbolizer of stack traces: the libbacktrace that GCC ships (package libgcc-<version>-dev, which g++
# installs), reading function, file and line from the debug information. Its header lives among GCC's own
# headers, which must not reach the include path of another compiler, so a copy of it alone is put there.
# Defines the imported target tolvane_backtrace.
find_program(TOLVANE_GCC NAMES gcc REQUIRED)
execute_process(COMMAND ${TOLVANE_GCC} -print-file-name=libbacktrace.a OUTPUT_VARIABLE backtrace_library
                OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(backtrace_dir "${backtrace_library}" DIRECTORY)
if(NOT IS_ABSOLUTE "${backtrace_library}" OR NOT EXISTS "${backtrace_dir}/include/backtrace.h")
  message(FATAL_ERROR "libbacktrace of ${TOLVANE_GCC} not found (scripts/setup installs it with g++)")
endif()
configure_file(${backtrace_dir}/include/backtrace.h ${CMAKE_BINARY_DIR}/backtrace/backtrace.h COPYONLY)
add_library(tolvane_backtrace STATIC IMPORTED)
set_target_properties(tolvane_backtrace PROPERTIES IMPORTED_LOCATION ${backtrace_library}
                                                   INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/backtrace)
