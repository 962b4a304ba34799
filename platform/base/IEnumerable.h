// One-pass sequences: Core::IEnumerator<T> and Core::IEnumerable<T>, usable with range-for.
#pragma once

#include <iterator>
#include <optional>

#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"

namespace Core {

// A cursor over a sequence: MoveNext() advances, Current() is the element it stands on.
template <typename T>
class IEnumerator {
    TOLVANE_TYPE(IEnumerator)

public:
    virtual ~IEnumerator() = default;
    // Advances to the next element; false once the sequence is exhausted.
    virtual bool MoveNext() = 0;
    // The element the cursor stands on (after a MoveNext() that returned true).
    virtual T Current() const = 0;
    // Starts over; NotSupportedException for a sequence that can be read only once.
    virtual void Reset() { throw NotSupportedException(u"This enumerator cannot be reset."); }
};

// A sequence that hands out enumerators.
template <typename T>
class IEnumerable {
    TOLVANE_TYPE(IEnumerable)

public:
    virtual ~IEnumerable() = default;
    // A new enumerator positioned before the first element.
    virtual Ref<IEnumerator<T>> GetEnumerator() const = 0;

    // Input iterator over an enumerator, for range-for.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(Ref<IEnumerator<T>> e) : _enumerator(std::move(e)) { Advance(); }
        const T& operator*() const { return *_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept { return !it._current; }

    private:
        void Advance() {
            if (_enumerator != nullptr && _enumerator->MoveNext()) {
                _current.emplace(_enumerator->Current());
            } else {
                _current.reset();
            }
        }
        Ref<IEnumerator<T>> _enumerator;
        std::optional<T> _current;
    };

    // Starts one pass over the sequence.
    Iterator begin() const { return Iterator(GetEnumerator()); }
    std::default_sentinel_t end() const noexcept { return {}; }
};

template <typename T>
void IEnumerator<T>::Describe(TypeBuilder<IEnumerator<T>>& t) {
    t.Namespace("Core").AsInterface().template Generic<T>("IEnumerator");
}

template <typename T>
void IEnumerable<T>::Describe(TypeBuilder<IEnumerable<T>>& t) {
    t.Namespace("Core").AsInterface().template Generic<T>("IEnumerable");
}

}  // namespace Core
