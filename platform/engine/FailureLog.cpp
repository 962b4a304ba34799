#include "platform/engine/FailureLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"

namespace Engine {
namespace {

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? readable.get() : name;
}

}  // namespace

Core::String DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Core::Exception& e) {
        return e.ToString();
    } catch (const std::exception& e) {
        return Core::String::FromUtf8(Demangle(typeid(e).name()) + ": " + e.what());
    } catch (...) {
        return u"Unknown exception";
    }
}

void LogException(const std::exception_ptr& error) { Debug::LogError(DescribeException(error)); }

}  // namespace Engine
