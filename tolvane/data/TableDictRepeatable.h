// Tolvane::Data::TableDictRepeatable: tables in which any number of records may share a key.
//
// The records are grouped per key, in load order, in a multi-value map rebuilt after every complete
// load. A lookup gives the key's whole group as a read-only list (one shared empty list for every
// missing key of a table), its first record, or, for several keys, the records of each key in turn.
// TableDictRepeatable<T, K> looks up by the whole key (T implements IKeyRepeatable<K>);
// TableDictRepeatable<T, K, K1, K2> and <T, K, K1, K2, K3> by the parts that T combines into its key.
// Nothing is logged: a record whose key cannot be used ends the map build with that error.
//
//     class DropTable : public Tolvane::Data::TableDictRepeatable<DropRecord, int32_t> {};
//     for (const auto& drop : *drops->Get(itemId)) { ... }
//     for (const auto& drop : drops->Fetch(itemIds)) { ... }   // one pass, looked up as it goes
#pragma once

#include <concepts>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/base/IEnumerable.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/Ref.h"
#include "tolvane/EnumeratorUtils.h"
#include "tolvane/MultiDictionary.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Record.h"
#include "tolvane/data/Table.h"

namespace Tolvane::Data {

// The records of T grouped by their key K.
template <typename T, typename K>
class TableDictRepeatableBase : public Table<T> {
    TOLVANE_CLASS(TableDictRepeatableBase)
    static_assert(std::derived_from<T, IKeyBase<K>>, "the records of a keyed table implement IKeyBase<K>");

public:
    // Empties the map, then the records.
    void Clear() override {
        _lookup->Clear();
        Table<T>::Clear();
    }

protected:
    // A group of records, read-only to the caller.
    using RecordList = Core::IReadOnlyList<Core::Ref<T>>;

    TableDictRepeatableBase() = default;

    // The records of `key` in load order; _emptyList when there are none. ArgumentNullException for an
    // absent key.
    Core::Ref<RecordList> GetRecords(const K& key) const {
        Core::Ref<Core::List<Core::Ref<T>>> list;
        if (_lookup->TryGetValue(key, list) && list != nullptr) return list;
        return _emptyList;
    }

    // Appends the records of each key of `keys`, in turn, to `result` (whose items stay).
    template <typename Keys>
    void GetRecords(const Keys& keys, Core::List<Core::Ref<T>>& result) const {
        for (const K& key : keys) {
            Core::Ref<Core::List<Core::Ref<T>>> list;
            if (_lookup->TryGetValue(key, list) && list != nullptr) result.AddRange(*list);
        }
    }

    // Groups the records by key, in their order. A key that cannot be used ends the build with its error.
    void OnLoaded() override {
        _lookup->Clear();
        for (const Core::Ref<T>& record : *this->_data)
            _lookup->Add(record->GetKey(), record);
    }

    // The records by key: the very records of the record list.
    Core::Ref<MultiDictionary<K, Core::Ref<T>>> _lookup = Core::New<MultiDictionary<K, Core::Ref<T>>>();
    // The list handed out for every missing key of this table.
    Core::Ref<RecordList> _emptyList = Core::New<Core::List<Core::Ref<T>>>();
};

// A repeatable-key table whose key is combined from the parts K1, K2 (and K3) by the record type.
template <typename T, typename K, typename... Parts>
class TableDictRepeatable : public TableDictRepeatableBase<T, K> {
    TOLVANE_CLASS(TableDictRepeatable)
    static_assert(std::derived_from<T, IKeyCombine<K, Parts...>> && std::derived_from<T, IKeyRepeatable<K>>,
                  "the records implement IKeyCombine<K, Parts...> and IKeyRepeatable<K>");

public:
    // The records whose key CombineKey makes of `parts`, in load order.
    virtual Core::Ref<typename TableDictRepeatable::RecordList> Get(Parts... parts) {
        return this->GetRecords(_emptyInstance()->CombineKey(parts...));
    }
    // The first of those records; null when there is none.
    virtual Core::Ref<T> GetFirst(Parts... parts) {
        const auto list = Get(parts...);
        return list->Count() == 0 ? nullptr : list->ItemAt(0);
    }

protected:
    TableDictRepeatable() = default;

    // The record on which CombineKey is called, one per table type, made by the first combined lookup.
    static const Core::Ref<T>& _emptyInstance() {
        static const Core::Ref<T> instance = Core::TypeOf<T>()->CreateInstance().template AsRef<T>();
        return instance;
    }
};

// A repeatable-key table whose records give their whole key.
template <typename T, typename K>
class TableDictRepeatable<T, K> : public TableDictRepeatableBase<T, K> {
    TOLVANE_CLASS(TableDictRepeatable)
    static_assert(std::derived_from<T, IKeyRepeatable<K>>, "the records implement IKeyRepeatable<K>");

    using RecordList = typename TableDictRepeatableBase<T, K>::RecordList;

public:
    // The records of `key` in load order: the table's own list, or the table's empty list.
    virtual Core::Ref<RecordList> Get(const K& key) { return this->GetRecords(key); }
    // The first record of `key`; null when there is none.
    virtual Core::Ref<T> GetFirst(const K& key) {
        const auto list = this->GetRecords(key);
        return list->Count() == 0 ? nullptr : list->ItemAt(0);
    }
    // The records of every key of `keys` in turn, as a one-pass sequence looked up while it is walked.
    // Every walk continues the one before; a key list changed between steps shows in the rest of the walk.
    EnumeratorUtils::Enumerable<Core::Ref<T>> Fetch(const Core::Ref<Core::IReadOnlyList<K>>& keys) const {
        return EnumeratorUtils::AsEnumerable(FetchImpl(keys));
    }

protected:
    TableDictRepeatable() = default;

    // A new lazy enumerator over the records of `keys`, which it holds without copying. A null key list
    // fails at the first step with ArgumentNullException.
    Core::Ref<Core::IEnumerator<Core::Ref<T>>> FetchImpl(const Core::Ref<Core::IReadOnlyList<K>>& keys) const {
        return Core::New<FetchEnumerator>(*this, keys);
    }

private:
    class FetchEnumerator final : public Core::RefObject, public Core::IEnumerator<Core::Ref<T>> {
    public:
        FetchEnumerator(const TableDictRepeatable& table, Core::Ref<Core::IReadOnlyList<K>> keys)
            : _table(&table), _keepTable(table.weak_from_this().lock()), _keys(std::move(keys)) {}

        bool MoveNext() override {
            if (_state == State::Finished) return false;
            if (_state == State::Suspended) ++_listIndex;
            // A step that fails leaves the enumerator finished.
            _state = State::Finished;
            if (_keys == nullptr) throw Core::ArgumentNullException(u"keys");
            while (_keyIndex < _keys->Count()) {
                if (_list == nullptr) _list = _table->GetRecords(_keys->ItemAt(_keyIndex));
                if (_listIndex < _list->Count()) {
                    _current = _list->ItemAt(_listIndex);
                    _state = State::Suspended;
                    return true;
                }
                _list = nullptr;
                ++_keyIndex;
                _listIndex = 0;
            }
            return false;
        }
        // The last record stepped to; null before the first step.
        Core::Ref<T> Current() const override { return _current; }
        // NotSupportedException: the walk cannot start over.
        void Reset() override { throw Core::NotSupportedException(); }

    private:
        enum class State { NotStarted, Suspended, Finished };

        const TableDictRepeatable* _table;
        Core::Ref<const Core::RefObject> _keepTable;
        Core::Ref<Core::IReadOnlyList<K>> _keys;
        Core::Ref<RecordList> _list;
        std::int32_t _keyIndex = 0;
        std::int32_t _listIndex = 0;
        Core::Ref<T> _current;
        State _state = State::NotStarted;
    };
};

template <typename T, typename K>
void TableDictRepeatableBase<T, K>::Describe(Core::TypeBuilder<TableDictRepeatableBase<T, K>>& t) {
    t.Namespace("Tolvane.Data").template Generic<T, K>("TableDictRepeatableBase").template Base<Table<T>>();
}

template <typename T, typename K, typename... Parts>
void TableDictRepeatable<T, K, Parts...>::Describe(Core::TypeBuilder<TableDictRepeatable<T, K, Parts...>>& t) {
    t.Namespace("Tolvane.Data")
        .template Generic<T, K, Parts...>("TableDictRepeatable")
        .template Base<TableDictRepeatableBase<T, K>>();
}

template <typename T, typename K>
void TableDictRepeatable<T, K>::Describe(Core::TypeBuilder<TableDictRepeatable<T, K>>& t) {
    t.Namespace("Tolvane.Data")
        .template Generic<T, K>("TableDictRepeatable")
        .template Base<TableDictRepeatableBase<T, K>>();
}

}  // namespace Tolvane::Data
