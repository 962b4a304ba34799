#include "tolvane/BinaryRWUtils.h"

#include "platform/base/Exceptions.h"

namespace Tolvane {

void BinaryRWUtils::ThrowBadFormat() { throw Core::FormatException(u"Format_Bad7BitInt32"); }

void BinaryRWUtils::ThrowNull() { throw Core::NullReferenceException(); }

}  // namespace Tolvane
