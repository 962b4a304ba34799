// The failure kinds of the system, all derived from Core::Exception : std::exception.
//
// Every exception records the call stack where it was made. ToString() is the full text form:
// "<kind>: <message>" followed by one "   at <frame>" line per frame, as logs print failures.
#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "platform/base/String.h"

namespace Core {

// The readable C++ name behind a name as the compiler mangles it (a symbol, typeid(...).name()); the
// name itself when it cannot be demangled.
std::string Demangle(const char* mangled);

// Message text accepted from UTF-16 (String, u"...") or UTF-8 ("...", std::string).
struct Text {
    String value;
    Text(String s) : value(std::move(s)) {}
    Text(const char16_t* s) : value(s) {}
    Text(std::string_view utf8) : value(String::FromUtf8(utf8)) {}
    Text(const char* utf8) : value(String::FromUtf8(utf8)) {}
    Text(const std::string& utf8) : value(String::FromUtf8(utf8)) {}
};

class Exception : public std::exception {
public:
    Exception();
    explicit Exception(Text message);
    ~Exception() override = default;

    // The message; a kind's default text when none was given.
    String Message() const;
    // Kind name, such as "Core::FormatException" (the dynamic class of the exception).
    std::string KindName() const;
    // Full text form: kind, message and stack trace.
    String ToString() const;
    // UTF-8 message, for std::exception users.
    const char* what() const noexcept override;

protected:
    // A message that derived kinds compute once they know more than the base (parameter names).
    void SetMessage(String message) { _message = std::move(message); }

private:
    String _message;
    mutable std::string _what;
    std::array<void*, 48> _frames{};
    int _frameCount = 0;
};

// A failure kind that adds nothing to its base but its name.
#define CORE_EXCEPTION_KIND(Name, Base) \
    class Name : public Base {          \
    public:                             \
        using Base::Base;               \
        Name() = default;               \
    }

CORE_EXCEPTION_KIND(SystemException, Exception);

// An argument that is not valid; the parameter name is appended to the message when given.
class ArgumentException : public SystemException {
public:
    ArgumentException() = default;
    explicit ArgumentException(Text message) : SystemException(std::move(message)) {}
    ArgumentException(Text message, Text paramName);
    // Name of the parameter at fault, null when none was given.
    const String& ParamName() const noexcept { return _paramName; }

protected:
    void SetParam(String message, String paramName);

private:
    String _paramName;
};

// A null argument that is required ("Value cannot be null.").
class ArgumentNullException : public ArgumentException {
public:
    ArgumentNullException();
    explicit ArgumentNullException(Text paramName);
    ArgumentNullException(Text paramName, Text message);
};

// An argument outside the range of valid values.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    ArgumentOutOfRangeException();
    explicit ArgumentOutOfRangeException(Text paramName);
    ArgumentOutOfRangeException(Text paramName, Text message);
};

CORE_EXCEPTION_KIND(ArithmeticException, SystemException);
CORE_EXCEPTION_KIND(OverflowException, ArithmeticException);
CORE_EXCEPTION_KIND(FormatException, SystemException);
CORE_EXCEPTION_KIND(IndexOutOfRangeException, SystemException);
CORE_EXCEPTION_KIND(InvalidCastException, SystemException);
CORE_EXCEPTION_KIND(NullReferenceException, SystemException);
CORE_EXCEPTION_KIND(InvalidOperationException, SystemException);
CORE_EXCEPTION_KIND(ObjectDisposedException, InvalidOperationException);
CORE_EXCEPTION_KIND(NotSupportedException, SystemException);
CORE_EXCEPTION_KIND(NotImplementedException, SystemException);
CORE_EXCEPTION_KIND(OutOfMemoryException, SystemException);
CORE_EXCEPTION_KIND(KeyNotFoundException, SystemException);
CORE_EXCEPTION_KIND(IOException, SystemException);
CORE_EXCEPTION_KIND(EndOfStreamException, IOException);
CORE_EXCEPTION_KIND(AmbiguousMatchException, SystemException);
CORE_EXCEPTION_KIND(MemberAccessException, SystemException);
CORE_EXCEPTION_KIND(MissingMemberException, MemberAccessException);
CORE_EXCEPTION_KIND(MissingMethodException, MissingMemberException);
CORE_EXCEPTION_KIND(TargetException, SystemException);
CORE_EXCEPTION_KIND(OperationCanceledException, SystemException);

#undef CORE_EXCEPTION_KIND

}  // namespace Core
