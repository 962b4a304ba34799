# The expected SHA-256 of the hot-update image, compiled into the launcher. Set TOLVANE_AOT2HOT_SHA256 to
# the digest of the image a release ships; left empty, the launcher takes the digest of the example
# module that this build packages (examples/), so that the demo and the tests run the road end to end.
set(TOLVANE_AOT2HOT_SHA256 "" CACHE STRING "SHA-256 (hex) of the hot-update image that the launcher loads")

set(aot2hot_digest_source ${CMAKE_CURRENT_BINARY_DIR}/Aot2HotDigest.cpp)
set(aot2hot_digest_script ${CMAKE_CURRENT_LIST_DIR}/Aot2HotDigestSource.cmake)
if(TOLVANE_AOT2HOT_SHA256)
  set(DIGEST "${TOLVANE_AOT2HOT_SHA256}")
  set(OUTPUT ${aot2hot_digest_source})
  include(${aot2hot_digest_script})
else()
  set(aot2hot_digest_file ${PROJECT_BINARY_DIR}/examples/aot2hot.sha256)
  add_custom_command(OUTPUT ${aot2hot_digest_source}
    COMMAND ${CMAKE_COMMAND} -DDIGEST_FILE=${aot2hot_digest_file} -DOUTPUT=${aot2hot_digest_source}
            -P ${aot2hot_digest_script}
    DEPENDS ${aot2hot_digest_file} ${aot2hot_digest_script}
    COMMENT "Compiling the example module's digest into the launcher")
  add_dependencies(launcher aot2hot_package)
endif()
target_sources(launcher PRIVATE ${aot2hot_digest_source})
target_link_libraries(launcher PUBLIC assets hotupdate)
