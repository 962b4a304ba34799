/*
 * Turns a CSV stream into records: the first row names the columns, the names are matched to
 * members of the record type once, and each later data row fills a new instance. Load makes and
 * closes the readers, and ReadRows walks the rows in between. Records go to the callback one by
 * one, so a failure midway leaves the earlier ones already handed over.
 */
#include "tolvane/data/CsvTableLoader.h"

#include <cstdint>

#include "platform/base/Array.h"
#include "platform/base/CultureInfo.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StreamReader.h"
#include "platform/csv/CsvReader.h"
#include "tolvane/data/MemberInfoEx.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Table.h"

namespace Tolvane::Data {
namespace {

// Bytes that the text reader takes from the stream at a time.
constexpr std::size_t StreamBufferSize = 1024;

// The cell delimiter of a load: the current culture's list separator.
Csv::CsvConfiguration CurrentConfiguration() {
    const Core::String& separator = Core::CultureInfo::CurrentCulture().ListSeparator();
    // The delimiter is one UTF-16 unit, so an empty or longer separator is refused. Load calls
    // this inside its try, so the stream is still closed.
    if (separator.Length() != 1) {
        throw Core::NotSupportedException(u"The current culture's list separator is not a single character.");
    }
    return Csv::CsvConfiguration{separator[0]};
}

// The rows of one load after the readers are made.
bool ReadRows(Csv::CsvReader& csv, const Core::Type* recordType,
              const std::function<void(const Core::Object&)>& append) {
    if (!csv.Read()) return false;
    auto names = Core::New<Core::Array<Core::String>>(csv.FieldCount());
    for (std::int32_t i = 0; i < csv.FieldCount(); ++i)
        (*names)[i] = csv.GetField(i);
    // Runs parallel to the header cells; a column that matches no member has a null entry.
    const auto members = MemberInfoEx::GetMembers(recordType, names);
    const Core::String defineField = Table<>::Config::CsvDefineField;
    // Stays -1 when no column has the define-field name, which turns the skipping of comment rows
    // off.
    std::int32_t defineIndex = -1;
    for (std::int32_t i = 0; i < names->Length(); ++i) {
        if ((*names)[i] == defineField) {
            defineIndex = i;
            break;
        }
    }
    // Starts at 1 because the name row is already read: a header count of 3 would skip two more
    // rows.
    for (std::int32_t i = 1; i < Table<>::Config::CsvHeaderCount; ++i) {
        if (!csv.Read()) return false;
    }

    const std::int32_t columns = members->Length();
    while (csv.Read()) {
        const std::int32_t cells = csv.FieldCount();
        if (defineIndex >= 0 && defineIndex < cells) {
            const std::u16string_view define = csv.FieldView(defineIndex);
            if (!define.empty() && define.front() == Record::PrefixComment) continue;
        }
        const Core::Object record = recordType->CreateInstance();
        for (std::int32_t j = 0; j < cells; ++j) {
            // A row may be shorter than the header, leaving the remaining members as constructed,
            // but not longer.
            if (j >= columns) throw Core::IndexOutOfRangeException(u"Index was outside the bounds of the array.");
            if (const auto& member = (*members)[j]) member->SetValue(record, csv.GetField(j));
        }
        append(record);
    }
    return true;
}

}  // namespace

bool CsvTableLoader::Load(const Core::Ref<Core::Stream>& stream, const Core::Ref<Core::Encoding>& encoding,
                          const Core::Type* recordType, const std::function<void(const Core::Object&)>& append) {
    auto text = Core::New<Core::StreamReader>(stream, encoding, true, StreamBufferSize);
    Core::Ref<Csv::CsvReader> csv;
    bool complete = false;
    try {
        csv = Core::New<Csv::CsvReader>(text, CurrentConfiguration());
        complete = ReadRows(*csv, recordType, append);
    } catch (...) {
        try {
            // No CSV reader exists yet when the separator was refused, so the text reader is also
            // closed directly.
            if (csv != nullptr) csv->Close();
            text->Close();
        } catch (...) {
            // The failure of the load is the one to report.
        }
        throw;
    }
    // The CSV reader closes the text reader, which closes the stream.
    csv->Close();
    return complete;
}

}  // namespace Tolvane::Data
