// Writing a caught failure to the log in its full text form.
#pragma once

#include <exception>

#include "platform/base/String.h"

namespace Engine {

// The full text form of a failure: Core::Exception::ToString(), or the kind and message of another one.
Core::String DescribeException(const std::exception_ptr& error);
// Writes a failure to the log at error level, in its full text form.
void LogException(const std::exception_ptr& error);

}  // namespace Engine
