// Core::IReadOnlyList<T>: a counted, indexed, read-only view of a list.
#pragma once

#include <cstdint>

#include "platform/base/IEnumerable.h"

namespace Core {

// Read access by index to a list whose owner keeps the right to change it.
template <typename T>
class IReadOnlyList : public IEnumerable<T> {
    TOLVANE_TYPE(IReadOnlyList)

public:
    // Number of elements.
    virtual std::int32_t Count() const = 0;
    // The element at `index`; ArgumentOutOfRangeException outside [0, Count()).
    virtual T ItemAt(std::int32_t index) const = 0;
    // The element at `index`, as ItemAt.
    T operator[](std::int32_t index) const { return ItemAt(index); }
    // Enumerates the elements by index.
    Ref<IEnumerator<T>> GetEnumerator() const override;

protected:
    IReadOnlyList() noexcept { (void)_described; }

private:
    // Describes the type at start-up wherever an implementation is instantiated, so that it is found from
    // its element type's descriptor before it is first asked for.
    static inline const Type* const _described = TypeOf<IReadOnlyList>();
};

namespace Detail {

// Enumerates a read-only list by index, keeping a shared list alive while it runs.
template <typename T>
class IndexEnumerator final : public RefObject, public IEnumerator<T> {
public:
    explicit IndexEnumerator(const IReadOnlyList<T>& list) : _list(list) {
        if (auto* shared = dynamic_cast<const RefObject*>(&list); shared && !shared->weak_from_this().expired()) {
            _keep = shared->shared_from_this();
        }
    }
    bool MoveNext() override { return ++_index < _list.Count(); }
    T Current() const override { return _list.ItemAt(_index); }
    void Reset() override { _index = -1; }

private:
    const IReadOnlyList<T>& _list;
    Ref<const RefObject> _keep;
    std::int32_t _index = -1;
};

}  // namespace Detail

template <typename T>
Ref<IEnumerator<T>> IReadOnlyList<T>::GetEnumerator() const {
    return New<Detail::IndexEnumerator<T>>(*this);
}

template <typename T>
void IReadOnlyList<T>::Describe(TypeBuilder<IReadOnlyList<T>>& t) {
    (void)_described;
    t.Namespace("Core").AsInterface().template Generic<T>("IReadOnlyList").template Interface<IEnumerable<T>>();
}

}  // namespace Core
