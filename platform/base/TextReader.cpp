#include "platform/base/TextReader.h"

#include <string>

namespace Core {

std::size_t TextReader::Read(std::span<char16_t> buffer) {
    std::size_t count = 0;
    for (; count < buffer.size(); ++count) {
        const int unit = Read();
        if (unit < 0) break;
        buffer[count] = static_cast<char16_t>(unit);
    }
    return count;
}

String TextReader::ReadLine() {
    int unit = Read();
    if (unit < 0) return {};
    std::u16string line;
    for (; unit >= 0; unit = Read()) {
        if (unit == u'\n') break;
        if (unit == u'\r') {
            if (Peek() == u'\n') Read();
            break;
        }
        line.push_back(static_cast<char16_t>(unit));
    }
    return String(line);
}

String TextReader::ReadToEnd() {
    std::u16string text;
    char16_t block[1024];
    while (const std::size_t count = Read(block))
        text.append(block, count);
    return String(text);
}

}  // namespace Core
