/*
 * Pulls text in blocks into one buffer and cuts it into cells in place: Read finds the next
 * non-empty line, ReadCells picks the plain or quoted path for each cell, and EndCell records
 * offsets from _rowStart. Fill may move or enlarge the buffer, so positions are kept as indexes
 * and data pointers are fetched again after it.
 */
#include "platform/csv/CsvReader.h"

#include <fmt/format.h>

#include <algorithm>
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
    // A delimiter from 0x80 up has no entry in the table; IsSpecial compares it directly.
    if (_delimiter < 0x80) _special[_delimiter] = true;
    // One unit more than a block: Refill puts a double quote after the units read, which ends every scan.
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
        // Each pass gives up the units before _next, so blank lines are dropped and not counted:
        // "a\n\nb" gives rows 1 and 2.
        _rowStart = _next;
        if (!Fill()) return false;
        if (!IsLineBreak(_buffer[_next])) break;
        SkipLineEnd();
    }
    ++_row;
    ReadCells();
    return true;
}

void CsvReader::Close() {
    if (_reader == nullptr) return;
    // The member is emptied first, so a second Close does nothing even if this one throws.
    const Core::Ref<Core::TextReader> reader = std::exchange(_reader, nullptr);
    reader->Close();
}

bool CsvReader::Refill() {
    if (_atEnd) return false;
    const std::size_t capacity = _buffer.size() - 1;
    if (_end == capacity) {
        if (_rowStart > 0) {
            // The rows before the current one are done with: the current row moves to the buffer's start.
            std::copy(_buffer.begin() + static_cast<std::ptrdiff_t>(_rowStart),
                      _buffer.begin() + static_cast<std::ptrdiff_t>(_end), _buffer.begin());
            _next -= _rowStart;
            _end -= _rowStart;
            // _write may be left over from an earlier row and lie before _rowStart; the clamp
            // keeps the unsigned index from wrapping.
            _write -= std::min(_write, _rowStart);
            _rowStart = 0;
        } else {
            _buffer.resize(2 * capacity + 1);
        }
    }
    const std::size_t read = _reader->Read(std::span<char16_t>(_buffer.data() + _end, _buffer.size() - 1 - _end));
    _end += read;
    _buffer[_end] = u'"';
    _atEnd = read == 0;
    return !_atEnd;
}

void CsvReader::ReadCells() {
    for (;;) {
        // After a trailing delimiter at the end of the text, Fill fails and ReadPlainCell adds an
        // empty cell, so "a," has two cells.
        const bool more = Fill() && _buffer[_next] == u'"' ? ReadQuotedCell() : ReadPlainCell();
        if (!more) break;
    }
    SkipLineEnd();
}

bool CsvReader::ReadPlainCell() {
    const std::size_t offset = _next - _rowStart;
    for (;;) {
        const char16_t* data = _buffer.data();
        std::size_t stop = _next;
        while (!IsSpecial(data[stop]))
            ++stop;
        _next = stop;
        // Stopping at _end means the added double quote, not one from the text; after a refill the
        // scan goes on from _next.
        if (stop == _end) {
            if (Fill()) continue;
            EndCell(offset, _next);
            return false;
        }
        const char16_t unit = data[stop];
        if (unit == u'"') ThrowMalformed(u"a double quote inside an unquoted cell");
        EndCell(offset, _next);
        if (unit != _delimiter) return false;
        ++_next;
        return true;
    }
}

bool CsvReader::ReadQuotedCell() {
    const std::size_t offset = _next - _rowStart;
    // The text slides left over the opening quote and each doubled one: for "a""b" at the row's
    // start, a, one quote and b land at 0, 1 and 2, and _write ends at 3.
    _write = _next++;
    for (;;) {
        if (!Fill()) ThrowMalformed(u"a quoted cell that is not closed");
        char16_t* data = _buffer.data();
        std::size_t stop = _next;
        while (data[stop] != u'"')
            ++stop;
        if (_write != _next) std::copy(data + _next, data + stop, data + _write);
        _write += stop - _next;
        _next = stop;
        if (stop == _end) continue;
        ++_next;
        // The quote may be the last unit of a block, so one more unit is needed to tell a doubled
        // quote from a closing one.
        if (!Fill()) {
            EndCell(offset, _write);
            return false;
        }
        const char16_t unit = _buffer[_next];
        if (unit == u'"') {
            _buffer[_write++] = u'"';
            ++_next;
            continue;
        }
        if (unit != _delimiter && !IsLineBreak(unit)) ThrowMalformed(u"text after the closing quote of a cell");
        EndCell(offset, _write);
        if (unit != _delimiter) return false;
        ++_next;
        return true;
    }
}

void CsvReader::SkipLineEnd() {
    if (!Fill()) return;
    if (_buffer[_next] == u'\r') {
        ++_next;
        // A "\r\n" pair can be split between two blocks.
        if (!Fill()) return;
    }
    if (_buffer[_next] == u'\n') ++_next;
}

void CsvReader::ThrowMalformed(const char16_t* what) const {
    throw Core::FormatException(Core::String(u"Malformed CSV quoting in row ") +
                                Core::String::FromUtf8(fmt::format("{}, column {}: ", _row, _cells.size() + 1)) + what +
                                u".");
}

void CsvReader::ThrowFieldIndex() { throw Core::ArgumentOutOfRangeException(u"index"); }

void CsvReader::ThrowIfClosed() const {
    if (_reader == nullptr) throw Core::ObjectDisposedException(u"Cannot read from a closed CsvReader.");
}

}  // namespace Csv
