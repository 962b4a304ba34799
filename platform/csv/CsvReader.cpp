#include "platform/csv/CsvReader.h"

#include <fmt/format.h>

#include <utility>

#include "platform/base/Exceptions.h"

namespace Csv {
namespace {

// Units of text taken from the text reader at a time.
constexpr std::size_t BufferUnits = 16 * 1024;

bool IsLineBreak(char16_t unit) noexcept { return unit == u'\r' || unit == u'\n'; }

}  // namespace

CsvReader::CsvReader(Core::Ref<Core::TextReader> reader, CsvConfiguration configuration)
    : _reader(std::move(reader)), _delimiter(configuration.delimiter) {
    if (_reader == nullptr) throw Core::ArgumentNullException(u"reader");
    if (_delimiter == u'"' || IsLineBreak(_delimiter)) {
        throw Core::ArgumentException(u"The delimiter cannot be a double quote or a line break.", u"configuration");
    }
    _special[u'"'] = _special[u'\r'] = _special[u'\n'] = true;
    if (_delimiter < 0x80) _special[_delimiter] = true;
    // One unit more than a block: Fill puts a double quote after the units read, which ends every scan.
    _buffer.resize(BufferUnits + 1);
}

CsvReader::~CsvReader() {
    try {
        Close();
    } catch (...) {
        // A destructor has nobody to report a failed close to.
    }
}

bool CsvReader::Read() {
    ThrowIfClosed();
    _cells.clear();
    for (;;) {
        if (!Fill()) return false;
        if (!IsLineBreak(_buffer[_next])) break;
        SkipLineEnd();
    }
    ++_row;
    ReadCells();
    return true;
}

std::u16string_view CsvReader::FieldView(std::int32_t index) const {
    if (index < 0 || index >= FieldCount()) throw Core::ArgumentOutOfRangeException(u"index");
    const Cell& cell = _cells[static_cast<std::size_t>(index)];
    return std::u16string_view(_text).substr(cell.offset, cell.length);
}

void CsvReader::Close() {
    if (_reader == nullptr) return;
    const Core::Ref<Core::TextReader> reader = std::exchange(_reader, nullptr);
    reader->Close();
}

bool CsvReader::Fill() {
    if (_next < _end) return true;
    if (_atEnd) return false;
    _next = 0;
    _end = _reader->Read(std::span<char16_t>(_buffer.data(), BufferUnits));
    _buffer[_end] = u'"';
    _atEnd = _end == 0;
    return !_atEnd;
}

void CsvReader::ReadCells() {
    _text.clear();
    for (;;) {
        const std::size_t start = _text.size();
        const bool more = Fill() && _buffer[_next] == u'"' ? ReadQuotedCell() : ReadPlainCell();
        EndCell(start);
        if (!more) break;
    }
    SkipLineEnd();
}

bool CsvReader::ReadPlainCell() {
    for (;;) {
        if (!Fill()) return false;
        const char16_t* data = _buffer.data();
        std::size_t stop = _next;
        while (!IsSpecial(data[stop]))
            ++stop;
        _text.append(data + _next, stop - _next);
        _next = stop;
        if (stop == _end) continue;
        const char16_t unit = data[stop];
        if (unit == _delimiter) {
            ++_next;
            return true;
        }
        if (unit == u'"') ThrowMalformed(u"a double quote inside an unquoted cell");
        return false;
    }
}

bool CsvReader::ReadQuotedCell() {
    ++_next;
    for (;;) {
        if (!Fill()) ThrowMalformed(u"a quoted cell that is not closed");
        const char16_t* data = _buffer.data();
        std::size_t stop = _next;
        while (data[stop] != u'"')
            ++stop;
        _text.append(data + _next, stop - _next);
        _next = stop;
        if (stop == _end) continue;
        ++_next;
        if (!Fill()) return false;
        const char16_t unit = _buffer[_next];
        if (unit == u'"') {
            _text.push_back(u'"');
            ++_next;
        } else if (unit == _delimiter) {
            ++_next;
            return true;
        } else if (IsLineBreak(unit)) {
            return false;
        } else {
            ThrowMalformed(u"text after the closing quote of a cell");
        }
    }
}

void CsvReader::SkipLineEnd() {
    if (!Fill()) return;
    if (_buffer[_next] == u'\r') {
        ++_next;
        if (!Fill()) return;
    }
    if (_buffer[_next] == u'\n') ++_next;
}

void CsvReader::EndCell(std::size_t start) { _cells.push_back(Cell{start, _text.size() - start}); }

void CsvReader::ThrowMalformed(const char16_t* what) const {
    throw Core::FormatException(Core::String(u"Malformed CSV quoting in row ") +
                                Core::String::FromUtf8(fmt::format("{}, column {}: ", _row, _cells.size() + 1)) + what +
                                u".");
}

void CsvReader::ThrowIfClosed() const {
    if (_reader == nullptr) throw Core::ObjectDisposedException(u"Cannot read from a closed CsvReader.");
}

}  // namespace Csv
