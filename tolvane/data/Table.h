// Tolvane::Data::Table<> and Table<T>: the tables of records that the game code derives its tables from.
//
// Table<> is the base of every table: its record type, the settings of all tables (Table<>::Config), the
// common string pool and the operations every table has. Table<T> keeps the records of type T in load
// order and loads them from CSV (LoadCSV) or from the binary table format (LoadBinary, SaveBinary).
//
// The CSV table format: UTF-8 text (a byte-order mark of UTF-8, UTF-16 or UTF-32 is recognised), cells
// delimited by the current culture's list separator. Row 1 names the columns; rows 2 to
// Config::CsvHeaderCount are further header rows and are skipped; every later row is one record, except
// comment rows, whose cell in the define-field column (the first column named exactly
// Config::CsvDefineField) begins with '#'. Each column name maps to a member of the record type (see
// MemberInfoEx::GetMember); columns that map to nothing are ignored.
//
//     class ItemTable : public Tolvane::Data::Table<ItemRecord> {};
//     auto items = Core::New<ItemTable>();
//     items->LoadCSV(Core::New<Core::FileStream>(u"Item.csv", Core::FileMode::Open));  // closes the stream
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/Object.h"
#include "platform/base/Ref.h"
#include "platform/base/Stream.h"
#include "platform/base/String.h"
#include "platform/base/Type.h"
#include "tolvane/StringPool.h"
#include "tolvane/data/CsvTableLoader.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/TableFwd.h"

namespace Tolvane::Data {

template <>
class Table<void> : public Core::RefObject {
    TOLVANE_CLASS(Table)

public:
    // The settings of all tables, which the game code may change at any time.
    struct Config {
        // Copied into each table when it is made.
        static inline bool StringPooling = true;
        // Declared for the game code; no table operation reads it.
        static inline bool LookupWarning = false;
        // Number of header rows of a CSV table, the column-name row included; read before each header row.
        static inline std::int32_t CsvHeaderCount = 4;
        // Name of the define-field column; read once per CSV load.
        static inline Core::String CsvDefineField = Core::String(u"#tmpl");
    };

    // The table's name: the simple name of its record type.
    virtual Core::String GetName() const { return _recordType->Name(); }
    // Number of records.
    virtual std::int32_t Count() const = 0;
    // The record at `index`.
    virtual Core::Object GetRecordAt(std::int32_t index) const = 0;
    // Removes every record.
    virtual void Clear() = 0;
    // Replaces the records with those of a CSV stream, which it closes.
    virtual void LoadCSV(const Core::Ref<Core::Stream>& stream) = 0;
    // Writes the records as CSV; there is no CSV writer.
    virtual void SaveCSV(const Core::Ref<Core::Stream>& stream) = 0;
    // Replaces the records with those of a binary table stream, which it leaves open.
    virtual void LoadBinary(const Core::Ref<Core::Stream>& stream) = 0;
    // Writes the records as a binary table to a stream, which it leaves open.
    virtual void SaveBinary(const Core::Ref<Core::Stream>& stream) = 0;

    // The record type.
    const Core::Type* GetRecordType() const noexcept { return _recordType; }
    // True when the record type implements INest.
    bool HasNestRecord() const;
    // Empties the pool shared by all tables.
    static void ClearStringPool();

protected:
    explicit Table(const Core::Type* recordType) : _stringPooling(Config::StringPooling), _recordType(recordType) {}

    // Runs after every complete load; the keyed tables build their lookups here.
    virtual void OnLoaded() {}
    // Declared for the game code; does nothing.
    void InternStrings() {}

    // Config::StringPooling when the table was made; no table operation reads it.
    bool _stringPooling;
    // The record type.
    const Core::Type* const _recordType;
    // One pool for all tables, emptied by ClearStringPool.
    static const Core::Ref<StringPool> _commonStringPool;
    // UTF-8 without a byte-order mark: the text of binary tables.
    static const Core::Ref<Core::Encoding> utf8;
    // UTF-8 with a byte-order mark: the decoding of CSV tables.
    static const Core::Ref<Core::Encoding> utf8bom;
};

template <typename T>
class Table : public Table<> {
    TOLVANE_CLASS(Table)
    static_assert(std::is_base_of_v<Record, T>, "the records of a table derive from Tolvane::Data::Record");

public:
    std::int32_t Count() const override { return _data->Count(); }
    // The record at `index`; ArgumentOutOfRangeException outside [0, Count()).
    Core::Object GetRecordAt(std::int32_t index) const override { return (*_data)[index]; }
    void Clear() override { _data->Clear(); }
    // Clears the table, reads the CSV stream and closes it; when the stream held the whole header
    // block and every row was read, runs OnLoaded. A failure passes on unchanged after the stream is
    // closed; the records read before it stay and OnLoaded does not run.
    void LoadCSV(const Core::Ref<Core::Stream>& stream) override;
    // Always NotImplementedException.
    void SaveCSV(const Core::Ref<Core::Stream>&) override { throw Core::NotImplementedException(); }
    // Defined with the binary table format (tolvane/data/TableBinary.h).
    void LoadBinary(const Core::Ref<Core::Stream>& stream) override;
    void SaveBinary(const Core::Ref<Core::Stream>& stream) override;
    // The records in load order: the table's own list, showing every later load and clear.
    virtual Core::Ref<Core::IReadOnlyList<Core::Ref<T>>> RawData() const { return _data; }

protected:
    Table() : Table<>(Core::TypeOf<T>()) {}

    // The records in load order.
    const Core::Ref<Core::List<Core::Ref<T>>> _data = Core::New<Core::List<Core::Ref<T>>>();
};

template <typename T>
void Table<T>::LoadCSV(const Core::Ref<Core::Stream>& stream) {
    Clear();
    const bool complete = CsvTableLoader::Load(stream, utf8bom, _recordType, [this](const Core::Object& record) {
        // The loader makes every record from the descriptor of T, so it is a T.
        _data->Add(std::static_pointer_cast<T>(record.GetRef()));
    });
    if (complete) OnLoaded();
}

template <typename T>
void Table<T>::Describe(Core::TypeBuilder<Table<T>>& t) {
    t.Namespace("Tolvane.Data").template Generic<T>("Table").template Base<Table<>>();
}

}  // namespace Tolvane::Data

#include "tolvane/data/TableBinary.h"
