// Core::TextReader: a reader of UTF-16 text, one code unit, a block or a line at a time.
#pragma once

#include <cstddef>
#include <span>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Core {

class TextReader : public RefObject {
public:
    ~TextReader() override = default;

    // The next code unit without consuming it, or -1 at the end of the text.
    virtual int Peek() = 0;
    // The next code unit, or -1 at the end of the text.
    virtual int Read() = 0;
    // Reads up to buffer.size() code units; returns how many, 0 only at the end of the text.
    virtual std::size_t Read(std::span<char16_t> buffer);
    // The next line without its end ("\n", "\r" or "\r\n"); null at the end of the text.
    virtual String ReadLine();
    // Everything from the current position to the end; empty at the end of the text.
    virtual String ReadToEnd();
    // Releases the reader and what it owns; closing twice does nothing.
    virtual void Close() = 0;
};

}  // namespace Core
