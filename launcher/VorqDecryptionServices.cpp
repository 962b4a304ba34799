#include "launcher/VorqDecryptionServices.h"

#include "launcher/scheme/VorqDecryptionScheme.h"
#include "platform/base/Exceptions.h"

namespace Aot {

Core::Ref<Core::ByteArray> VorqDecryptionServices::Decrypt(const Core::Ref<const Core::ByteArray>& bytes) {
    if (!bytes) throw Core::NullReferenceException(u"Object reference not set to an instance of an object.");
    auto result = Core::New<Core::ByteArray>(bytes->size());
    ScrambleInto(*bytes, *result);
    return result;
}

}  // namespace Aot
