#include "launcher/VorqDecryptionServices.h"

#include "launcher/VorqDecryptionScheme.h"
#include "platform/base/Exceptions.h"

namespace Aot {

Core::Ref<ByteArray> VorqDecryptionServices::Decrypt(const Core::Ref<const ByteArray>& bytes) {
    if (!bytes) throw Core::NullReferenceException(u"Object reference not set to an instance of an object.");
    auto result = Core::New<ByteArray>(bytes->size());
    ScrambleInto(*bytes, *result);
    return result;
}

}  // namespace Aot
