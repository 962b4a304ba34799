// Record types of the table tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/MemoryStream.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/INest.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Markers.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Table.h"

namespace DataFixtures {

using Tolvane::Data::Record;

// An item row: a unique int key, a text and a list.
class ItemRecord : public Record, public Tolvane::Data::IKey<std::int32_t> {
    TOLVANE_CLASS(ItemRecord)

public:
    std::int32_t id = 0;
    Core::String name;
    std::int32_t price = -1;
    Core::Ref<Core::List<std::int32_t>> drops;
    Core::String tmpl;
    std::int32_t GetKey() override { return id; }
};

// Members that show the order of the name lookup.
class WalkBase : public Record {
    TOLVANE_CLASS(WalkBase)

public:
    std::int32_t basePublic = 0;

protected:
    std::int32_t _baseHp = 0;

private:
    std::int32_t _basePrivate = 0;
};

class WalkRecord : public WalkBase {
    TOLVANE_CLASS(WalkRecord)

public:
    std::int32_t id = 0;
    std::int32_t Id() const { return _id; }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t level) { _level = level; }

    std::int32_t _idList = 0;
    std::int32_t _hpMax = 0;
    std::int32_t _hp = 0;
    std::int32_t __hp = 0;
    std::int32_t _id = 0;
    std::int32_t _level = 0;
};

// List members, an array and a text read as an integer first.
class ListRecord : public Record {
    TOLVANE_CLASS(ListRecord)

public:
    ListRecord() { drops->Add(9); }
    Core::Ref<Core::List<std::int32_t>> drops = Core::New<Core::List<std::int32_t>>();
    Core::Ref<Core::IReadOnlyList<std::int32_t>> readOnly;
    Core::Ref<Core::Array<std::int32_t>> array;
    Core::String code;
    Core::Ref<Core::List<Core::String>> codes;
};

// Marked members in an order that differs from the binary layout.
class SerializeBase : public Record {
    TOLVANE_CLASS(SerializeBase)

public:
    std::int32_t baseField = 0;
    std::int32_t BaseProp() const { return 0; }
    void SetBaseProp(std::int32_t) {}

private:
    std::int32_t _basePrivate = 0;
};

class SerializeRecord : public SerializeBase, public Tolvane::Data::INest {
    TOLVANE_CLASS(SerializeRecord)

public:
    std::int32_t first = 0;
    std::int32_t plain = 0;
    std::int32_t Prop() const { return 0; }
    void SetProp(std::int32_t) {}
    static inline std::int32_t shared = 0;
    Core::String GetNestPath() override { return {}; }
    Core::Ref<Core::IReadOnlyList<Core::Ref<Tolvane::Data::Table<>>>> GetNestTables() override { return nullptr; }

private:
    std::int32_t _last = 0;
};

// A stream over UTF-8 text.
inline Core::Ref<Core::MemoryStream> Utf8Stream(std::string_view text) {
    return Core::New<Core::MemoryStream>(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace DataFixtures
