// TestSupport::BlockTextReader: a text reader over a fixed text that hands out at most a given number of
// units per block read, so that a reader above it meets every cut of the text between two blocks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "platform/base/TextReader.h"

namespace TestSupport {

class BlockTextReader final : public Core::TextReader {
public:
    BlockTextReader(std::u16string text, std::size_t block) : _text(std::move(text)), _block(block) {}
    int Peek() override { return _at < _text.size() ? _text[_at] : -1; }
    int Read() override { return _at < _text.size() ? _text[_at++] : -1; }
    std::size_t Read(std::span<char16_t> buffer) override {
        const std::size_t n = std::min({buffer.size(), _block, _text.size() - _at});
        std::copy_n(_text.data() + _at, n, buffer.data());
        _at += n;
        return n;
    }
    void Close() override { closed = true; }
    bool closed = false;

private:
    std::u16string _text;
    std::size_t _block;
    std::size_t _at = 0;
};

}  // namespace TestSupport
