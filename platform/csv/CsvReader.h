// Csv::CsvReader: reads the rows of a CSV text one at a time, over a text reader that it owns.
//
// Cells are separated by the configured delimiter and rows by line breaks ("\r\n", "\n" or "\r"). A cell
// that begins with a double quote runs to the next lone double quote: inside it, two double quotes stand
// for one, and delimiters and line breaks are plain characters. A line with no characters at all is no
// row. Nothing is trimmed and no character other than the delimiter, the double quote and the line
// breaks means anything. Malformed quoting (a double quote inside an unquoted cell, anything but a
// delimiter or a line end after a closing quote, a quoted cell that never closes) is a
// Core::FormatException that names the row and the column.
//
//     Csv::CsvReader csv(Core::New<Core::StreamReader>(stream));
//     while (csv.Read()) {
//         for (std::int32_t i = 0; i < csv.FieldCount(); ++i) use(csv.FieldView(i));
//     }
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"
#include "platform/base/TextReader.h"
#include "platform/csv/CsvConfiguration.h"

namespace Csv {

class CsvReader final : public Core::RefObject {
public:
    // A reader over `reader`, which it closes when it is closed. ArgumentNullException for an absent
    // reader, ArgumentException for a delimiter that is a double quote or a line break.
    explicit CsvReader(Core::Ref<Core::TextReader> reader, CsvConfiguration configuration = {});
    ~CsvReader() override;
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Moves to the next row; false when the text has no more rows.
    bool Read();
    // Number of cells of the current row (0 before the first row).
    std::int32_t FieldCount() const noexcept { return static_cast<std::int32_t>(_cells.size()); }
    // The text of cell `index` of the current row, valid until the next Read.
    // ArgumentOutOfRangeException outside [0, FieldCount()).
    std::u16string_view FieldView(std::int32_t index) const {
        if (index < 0 || index >= FieldCount()) ThrowFieldIndex();
        const Cell& cell = _cells[static_cast<std::size_t>(index)];
        return std::u16string_view(_buffer.data() + _rowStart + cell.offset, cell.length);
    }
    // The text of cell `index` of the current row as a new string.
    Core::String GetField(std::int32_t index) const { return Core::String(FieldView(index)); }
    // The 1-based number of the current row among the rows read (0 before the first row).
    std::int64_t Row() const noexcept { return _row; }
    // Closes the text reader; closing twice does nothing.
    void Close();

private:
    // A cell of the current row: where its text begins, counted from the row's first unit in the buffer.
    struct Cell {
        std::size_t offset;
        std::size_t length;
    };

    // Makes at least one unit available at _next; false at the end of the text.
    bool Fill() { return _next < _end || Refill(); }
    // Reads more text after _end, keeping the current row in the buffer (moved to its start or in a larger
    // buffer when there is no room left); false at the end of the text.
    bool Refill();
    // Reads the cells of one row, the first unit of which is at _next.
    void ReadCells();
    // Reads an unquoted cell up to its delimiter or line end; true when a delimiter follows.
    bool ReadPlainCell();
    // Reads a quoted cell from its opening quote, writing its text over the quoted form in the buffer;
    // true when a delimiter follows.
    bool ReadQuotedCell();
    // Consumes the line end at _next, if any.
    void SkipLineEnd();
    // Ends the current cell, which began `offset` units after the row's start and ends before `end`.
    void EndCell(std::size_t offset, std::size_t end) { _cells.push_back(Cell{offset, end - _rowStart - offset}); }
    [[noreturn]] void ThrowMalformed(const char16_t* what) const;
    [[noreturn]] static void ThrowFieldIndex();
    bool IsSpecial(char16_t unit) const noexcept { return unit < 0x80 ? _special[unit] : unit == _delimiter; }
    void ThrowIfClosed() const;

    Core::Ref<Core::TextReader> _reader;
    char16_t _delimiter;
    // The units below 0x80 that end a run of plain cell text.
    std::array<bool, 0x80> _special{};
    // The text read and not yet cut, with one unit more after _end for a double quote that ends every scan.
    // The current row begins at _rowStart and its cells are views of it.
    std::u16string _buffer;
    std::size_t _rowStart = 0;
    std::size_t _next = 0;
    std::size_t _end = 0;
    // Where the next unit of the quoted cell being read goes.
    std::size_t _write = 0;
    bool _atEnd = false;
    std::vector<Cell> _cells;
    std::int64_t _row = 0;
};

}  // namespace Csv
