# Writes the source that returns the digest read from DIGEST_FILE to OUTPUT (cmake -P script).
file(READ ${DIGEST_FILE} digest)
string(STRIP "${digest}" digest)
if(NOT digest MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "${DIGEST_FILE} holds no digest")
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#include "launcher/Aot2HotDigest.h"
namespace Aot {
std::string_view ExpectedAot2HotDigest() noexcept { return "@digest@"; }
}  // namespace Aot
]] @ONLY)
