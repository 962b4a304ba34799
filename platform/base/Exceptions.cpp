#include "platform/base/Exceptions.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Core {
namespace {

// "module(symbol+0x1f) [0x...]" -> the demangled symbol when there is one, the raw line otherwise.
std::string FrameText(const char* line) {
    std::string_view text(line);
    const auto open = text.find('(');
    const auto plus = text.find('+', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(text);
    }
    return Demangle(std::string(text.substr(open + 1, plus - open - 1)).c_str());
}

}  // namespace

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

Exception::Exception() { _frameCount = ::backtrace(_frames.data(), static_cast<int>(_frames.size())); }

Exception::Exception(Text message) : Exception() { _message = std::move(message.value); }

std::string Exception::KindName() const { return Demangle(typeid(*this).name()); }

String Exception::Message() const {
    if (!_message.IsNull()) return _message;
    return String::FromUtf8("Exception of type '" + KindName() + "' was thrown.");
}

String Exception::ToString() const {
    std::string text = KindName() + ": " + Message().ToUtf8();
    std::unique_ptr<char*, decltype(&std::free)> lines(::backtrace_symbols(_frames.data(), _frameCount), &std::free);
    // Frame 0 is this exception's constructor.
    for (int i = 1; lines && i < _frameCount; ++i) {
        text += "\n   at ";
        text += FrameText(lines.get()[i]);
    }
    return String::FromUtf8(text);
}

const char* Exception::what() const noexcept {
    try {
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
        SetMessage(message + u" (Parameter '" + _paramName + u"')");
    }
}

ArgumentNullException::ArgumentNullException() { SetMessage(u"Value cannot be null."); }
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
