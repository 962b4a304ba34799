# Writes OUTPUT, the source that returns the expected SHA-256 of the hot-update image: DIGEST, or the
# content of DIGEST_FILE. Fails unless it is 64 hexadecimal characters (either case; compiled in lowercase).
# Run with cmake -P, or included with the variables set.
if(DEFINED DIGEST_FILE)
  file(READ ${DIGEST_FILE} DIGEST)
endif()
string(STRIP "${DIGEST}" aot2hot_digest)
string(TOLOWER "${aot2hot_digest}" aot2hot_digest)
string(LENGTH "${aot2hot_digest}" aot2hot_digest_length)
if(NOT aot2hot_digest MATCHES "^[0-9a-f]+$" OR NOT aot2hot_digest_length EQUAL 64)
  message(FATAL_ERROR "Bad digest of the hot-update image: \"${aot2hot_digest}\" is not 64 hexadecimal characters")
endif()
message(STATUS "Expected digest of the hot-update image: ${aot2hot_digest}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#include "launcher/Aot2HotDigest.h"
namespace Aot {
std::string_view ExpectedAot2HotDigest() noexcept { return "@aot2hot_digest@"; }
}  // namespace Aot
]] @ONLY)
