// The failure of bytes that the hot-update runtime cannot load as a module.
#pragma once

#include "platform/base/Exceptions.h"

namespace HotUpdate {

// Raised when a module image is not loadable (not a shared library, missing symbols, no assembly entry).
class BadImageFormatException : public Core::SystemException {
public:
    using Core::SystemException::SystemException;
};

}  // namespace HotUpdate
