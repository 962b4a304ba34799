/*
 * Captures the call stack when an exception is constructed and turns it into text on demand. The
 * constructors only store raw return addresses and the message; kind name, default message and
 * frame descriptions are worked out later by KindName, Message and ToString. The argument kinds
 * pass their text through SetParam or SetMessage in their constructor bodies, after the base has
 * recorded the stack.
 */
#include "platform/base/Exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <typeinfo>

#include "platform/base/StackFrames.h"

namespace Core {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

Exception::Exception() { _frameCount = ::backtrace(_frames.data(), static_cast<int>(_frames.size())); }

Exception::Exception(Text message) : Exception() { _message = std::move(message.value); }

// typeid on a polymorphic object yields the dynamic class, so derived kinds need no override.
std::string Exception::KindName() const { return Demangle(typeid(*this).name()); }

String Exception::Message() const {
    if (!_message.IsNull()) return _message;
    return String::FromUtf8("Exception of type '" + KindName() + "' was thrown.");
}

String Exception::ToString() const {
    std::string text = KindName() + ": " + Message().ToUtf8();
    // Frame 0 is this exception's constructor.
    const auto frames = std::span(_frames).first(static_cast<std::size_t>(_frameCount));
    // With no recorded frames the offset drops to 0, because subspan(1) of an empty span is
    // undefined.
    for (const std::string& line : DescribeFrames(frames.subspan(std::min<std::size_t>(1, frames.size())))) {
        text += "\n   at ";
        text += line;
    }
    return String::FromUtf8(text);
}

const char* Exception::what() const noexcept {
    try {
        // The text is kept in _what so that the returned pointer outlives this call.
        if (_what.empty()) _what = Message().ToUtf8();
        return _what.c_str();
    } catch (...) {
        return "Core::Exception";
    }
}

ArgumentException::ArgumentException(Text message, Text paramName) { SetParam(message.value, paramName.value); }

void ArgumentException::SetParam(String message, String paramName) {
    _paramName = std::move(paramName);
    if (String::IsNullOrEmpty(_paramName)) {
        SetMessage(std::move(message));
    } else {
        // Message "Bad." with name "mode" becomes "Bad. (Parameter 'mode')".
        SetMessage(message + u" (Parameter '" + _paramName + u"')");
    }
}

ArgumentNullException::ArgumentNullException() { SetMessage(u"Value cannot be null."); }
// A single text is the parameter name here, whereas ArgumentException takes it as the message.
ArgumentNullException::ArgumentNullException(Text paramName) { SetParam(u"Value cannot be null.", paramName.value); }
ArgumentNullException::ArgumentNullException(Text paramName, Text message) { SetParam(message.value, paramName.value); }

ArgumentOutOfRangeException::ArgumentOutOfRangeException() {
    SetMessage(u"Specified argument was out of the range of valid values.");
}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(Text paramName) {
    SetParam(u"Specified argument was out of the range of valid values.", paramName.value);
}
ArgumentOutOfRangeException::ArgumentOutOfRangeException(Text paramName, Text message) {
    SetParam(message.value, paramName.value);
}

}  // namespace Core
