// Tolvane::Data::TableDict: tables whose records each have a unique key, found through a hash map.
//
// TableDict<T, K> finds a record by its whole key (T implements IKey<K>); TableDict<T, K, K1, K2> and
// TableDict<T, K, K1, K2, K3> by the two or three parts that T combines into its key (IKeyCombine). The
// lookup is rebuilt after every complete load: the first record of each key wins, and every record
// whose key cannot be added (a repeated key, a null key, a GetKey that fails) writes one error line to
// the engine's log, "<table name> <key> :<error>", and stays in the record list only.
//
//     class ItemTable : public Tolvane::Data::TableDict<ItemRecord, int32_t> {};
//     auto items = Core::New<ItemTable>();
//     items->LoadCSV(stream);
//     Core::Ref<ItemRecord> sword = items->Get(1);   // null when no record has the key
#pragma once

#include <concepts>

#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "tolvane/IDictionaryUtils.h"
#include "tolvane/data/KeyLog.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Table.h"

namespace Tolvane::Data {

// The records of T by their unique key K.
template <typename T, typename K>
class TableDictBase : public Table<T> {
    TOLVANE_CLASS(TableDictBase)
    static_assert(std::derived_from<T, IKeyBase<K>>, "the records of a keyed table implement IKeyBase<K>");

public:
    // Empties the lookup, then the records.
    void Clear() override {
        _lookup->Clear();
        Table<T>::Clear();
    }

protected:
    TableDictBase() = default;

    // The record of `key`, null when there is none. ArgumentNullException for an absent key.
    Core::Ref<T> GetRecord(const K& key) const { return IDictionaryUtils::GetValue(_lookup, key); }

    // Builds the lookup from the records, in their order.
    void OnLoaded() override {
        _lookup->Clear();
        for (const Core::Ref<T>& record : *this->_data) {
            try {
                _lookup->Add(record->GetKey(), record);
            } catch (const Core::Exception& error) {
                KeyLog::KeyNotAdded(this->GetName(), KeyLog::KeyText(record->GetKey()), error);
            }
        }
    }

    // The records by key: the very records of the record list.
    const Core::Ref<Core::Dictionary<K, Core::Ref<T>>> _lookup = Core::New<Core::Dictionary<K, Core::Ref<T>>>();
};

// A unique-key table whose key is combined from the parts K1, K2 (and K3) by the record type.
template <typename T, typename K, typename... Parts>
class TableDict : public TableDictBase<T, K> {
    TOLVANE_CLASS(TableDict)
    static_assert(std::derived_from<T, IKeyCombine<K, Parts...>>, "the records implement IKeyCombine<K, Parts...>");

public:
    // The record whose key CombineKey makes of `parts`; null when there is none.
    virtual Core::Ref<T> Get(Parts... parts) { return this->GetRecord(_emptyInstance()->CombineKey(parts...)); }

protected:
    TableDict() = default;

    // The record on which CombineKey is called, one per table type, made by the first combined lookup.
    static const Core::Ref<T>& _emptyInstance() {
        static const Core::Ref<T> instance = Core::TypeOf<T>()->CreateInstance().template AsRef<T>();
        return instance;
    }
};

// A unique-key table whose records give their whole key.
template <typename T, typename K>
class TableDict<T, K> : public TableDictBase<T, K> {
    TOLVANE_CLASS(TableDict)
    static_assert(std::derived_from<T, IKey<K>>, "the records of a unique-key table implement IKey<K>");

public:
    // The record of `key`; null when there is none. ArgumentNullException for an absent key.
    virtual Core::Ref<T> Get(const K& key) { return this->GetRecord(key); }

protected:
    TableDict() = default;
};

template <typename T, typename K>
void TableDictBase<T, K>::Describe(Core::TypeBuilder<TableDictBase<T, K>>& t) {
    t.Namespace("Tolvane.Data").template Generic<T, K>("TableDictBase").template Base<Table<T>>();
}

template <typename T, typename K, typename... Parts>
void TableDict<T, K, Parts...>::Describe(Core::TypeBuilder<TableDict<T, K, Parts...>>& t) {
    t.Namespace("Tolvane.Data").template Generic<T, K, Parts...>("TableDict").template Base<TableDictBase<T, K>>();
}

template <typename T, typename K>
void TableDict<T, K>::Describe(Core::TypeBuilder<TableDict<T, K>>& t) {
    t.Namespace("Tolvane.Data").template Generic<T, K>("TableDict").template Base<TableDictBase<T, K>>();
}

}  // namespace Tolvane::Data
