// Reads arbitrary bytes as CSV text, once through blocks as large as the reader asks for and once one
// code unit per block, and checks that both give the same rows (or fail in the same row).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/csv/CsvReader.h"
#include "tests/support/BlockTextReader.h"

namespace {

// Every row as its cells joined by U+0000, and the row that failed (0 when none did).
std::pair<std::vector<std::u16string>, std::int64_t> ReadAll(const std::u16string& text, std::size_t block,
                                                             char16_t delimiter) {
    Csv::CsvReader csv(Core::New<TestSupport::BlockTextReader>(text, block), {delimiter});
    std::vector<std::u16string> rows;
    try {
        while (csv.Read()) {
            std::u16string row;
            for (std::int32_t i = 0; i < csv.FieldCount(); ++i) {
                row += csv.FieldView(i);
                row += u'\0';
            }
            rows.push_back(std::move(row));
        }
    } catch (const Core::FormatException&) {
        return {std::move(rows), csv.Row()};
    }
    return {std::move(rows), 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    constexpr char16_t delimiters[] = {u',', u';', u'\t', u'|'};
    const char16_t delimiter = delimiters[data[0] % 4];
    const Core::String text = Core::Encoding::UTF8()->GetString(std::span(data + 1, size - 1));
    const std::u16string units(text.View());
    if (ReadAll(units, 1 << 16, delimiter) != ReadAll(units, 1, delimiter)) std::abort();
    return 0;
}
