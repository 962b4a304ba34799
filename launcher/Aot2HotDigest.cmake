# The expected SHA-256 of the hot-update image is a setting of the build of the executable that links the
# launcher, not of the launcher library:
#
#   tolvane_aot2hot_digest(<executable> [DIGEST_FILE <file> DEPENDS <target>])
#
# compiles it into <executable>. TOLVANE_AOT2HOT_SHA256, when set, is the digest for every executable (the
# image a release ships). Otherwise the executable's DIGEST_FILE gives it: a file holding the hexadecimal
# digest, made at build time by the DEPENDS target (the demo's package, for instance).
set(TOLVANE_AOT2HOT_SHA256 "" CACHE STRING "SHA-256 (hex) of the hot-update image that the launcher loads")

function(tolvane_aot2hot_digest target)
  cmake_parse_arguments(ARG "" "DIGEST_FILE;DEPENDS" "" ${ARGN})
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_Aot2HotDigest.cpp)
  set(script ${PROJECT_SOURCE_DIR}/launcher/Aot2HotDigestSource.cmake)
  if(TOLVANE_AOT2HOT_SHA256)
    set(DIGEST "${TOLVANE_AOT2HOT_SHA256}")
    set(OUTPUT ${source})
    include(${script})
  elseif(ARG_DIGEST_FILE)
    add_custom_command(OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DDIGEST_FILE=${ARG_DIGEST_FILE} -DOUTPUT=${source} -P ${script}
      DEPENDS ${ARG_DIGEST_FILE} ${script}
      COMMENT "Compiling the expected digest of the hot-update image into ${target}")
    if(ARG_DEPENDS)
      add_dependencies(${target} ${ARG_DEPENDS})
    endif()
  else()
    message(FATAL_ERROR "${target} loads a hot-update image: set TOLVANE_AOT2HOT_SHA256 to its SHA-256")
  endif()
  target_sources(${target} PRIVATE ${source})
endfunction()
