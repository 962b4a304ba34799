/*
 * Turns a caught failure into text by rethrowing it and letting the handlers sort it by type, and
 * logs that text as an error.
 */
#include "platform/engine/FailureLog.h"

#include <typeinfo>

#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"

namespace Engine {

Core::String DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Core::Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        // typeid gives the type thrown, not the base caught here: a std::runtime_error with "disk
        // full" reads "std::runtime_error: disk full".
        return Core::String::FromUtf8(Core::Demangle(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        return u"Unknown exception";
    }
}

void LogException(const std::exception_ptr& error) { Debug::LogError(DescribeException(error)); }

}  // namespace Engine
