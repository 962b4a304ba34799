// PriorityQueue<T>: a binary heap in one array that gives out its largest item first (high mode) or its
// smallest item first (low mode), by a three-way comparer chosen by its owner.
//
// Slot 0 is the top; the parent of slot i is (i + 1) / 2 - 1, its children 2i + 1 and 2i + 2. In high mode
// an item may stand above an equal one, in low mode it may not; that rule alone fixes the order in which
// equal items come out. The array starts with 10 slots and grows to capacity * 5 + 1 (10, 51, 256, ...);
// it never shrinks, and every slot outside the first Count() holds the default value of T.
//
//     Tolvane::PriorityQueue<int32_t> queue(false);  // smallest first
//     queue.Enqueue(3);
//     queue.Enqueue(1);
//     queue.Dequeue();                                // 1
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/IEnumerable.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/Comparers.h"
#include "tolvane/ListConcepts.h"

namespace Tolvane {

namespace Detail {

// The capacity after one growth step of a priority queue, capacity * factor + addend; OverflowException
// once that no longer fits a signed 32-bit count.
std::int32_t GrownHeapCapacity(std::int32_t capacity, std::int32_t factor, std::int32_t addend);

}  // namespace Detail

// A sequence that can fill a priority queue of T: a range of items or a handle to one.
template <typename S, typename T>
concept SequenceOf = std::ranges::input_range<Detail::Target<S>> &&
    std::convertible_to<std::ranges::range_reference_t<Detail::Target<S>>, T>;

template <std::default_initializable T, ThreeWayComparer<T> TComparer = DefaultComparer<T>>
class PriorityQueue : public Core::RefObject, public Core::IEnumerable<T> {
    TOLVANE_CLASS(PriorityQueue)

public:
    // Called with each item that Clear removes.
    using Callback = std::function<void(T)>;
    class Iterator;

    PriorityQueue(const PriorityQueue&) = delete;
    PriorityQueue& operator=(const PriorityQueue&) = delete;

    // An empty queue in high mode with the default comparer.
    PriorityQueue() requires std::default_initializable<TComparer> : PriorityQueue(true) {}
    // An empty queue in the given mode with the default comparer.
    explicit PriorityQueue(bool highAsPriority) requires std::default_initializable<TComparer>
        : PriorityQueue(highAsPriority, TComparer{}) {}
    // An empty queue in the given mode; an absent comparer means the default one.
    PriorityQueue(bool highAsPriority, TComparer comparer)
        : _comparer(OrDefault(std::move(comparer))),
          _heap(NewSlots(InitialCapacity)),
          _highAsPriority(highAsPriority) {}
    // A queue holding every item of `collection` (ArgumentNullException when it is a null handle).
    template <SequenceOf<T> S>
    PriorityQueue(bool highAsPriority, S&& collection, TComparer comparer = TComparer{})
        : _comparer(OrDefault(std::move(comparer))), _heap(NewSlots(InitialCapacity)) {
        auto& items = Detail::Deref(collection, u"collection");
        _highAsPriority = highAsPriority;
        AppendAll(items);
        Rebuild();
    }

    // Replaces comparer and mode without moving any item; an absent comparer means the default one.
    void Init(bool highAsPriority, TComparer comparer) {
        _comparer = OrDefault(std::move(comparer));
        _highAsPriority = highAsPriority;
    }

    // Empties the queue (through Clear(callback)) and fills it with every item of `collection`.
    template <SequenceOf<T> S>
    void PushCollection(S&& collection, const Callback& callback = {}) {
        Clear(callback);
        AppendAll(Detail::Deref(collection, u"collection"));
        Rebuild();
    }

    // Number of items.
    std::int32_t Count() const noexcept { return _tail; }
    // Number of slots of the array.
    std::int32_t Capacity() const noexcept { return _capacity; }
    // True when larger items come out first.
    bool HighAsPriority() const noexcept { return _highAsPriority; }
    // Switches the mode and reorders the items for it; the current mode again changes nothing.
    void SetHighAsPriority(bool value) {
        if (value == _highAsPriority) return;
        _highAsPriority = value;
        Rebuild();
    }
    // True when the queue holds no item.
    bool IsEmpty() const noexcept { return _tail <= 0; }

    // Adds `item`, growing the array when it is full.
    void Enqueue(T item) {
        if (_tail == _capacity) Grow();
        _heap[_tail] = std::move(item);
        ++_tail;
        ShiftUp(_tail - 1);
    }

    // The top item; InvalidOperationException "Heap is empty" when there is none.
    T Peek() const {
        if (_tail == 0) throw Core::InvalidOperationException("Heap is empty");
        return _heap[0];
    }

    // Removes and gives the top item; InvalidOperationException "Heap is empty" when there is none.
    T Dequeue() {
        if (_tail == 0) throw Core::InvalidOperationException("Heap is empty");
        T* heap = _heap.get();
        T top = std::exchange(heap[0], T{});
        --_tail;
        if (_tail != 0) std::swap(heap[_tail], heap[0]);
        ShiftDown(0);
        return top;
    }

    // Empties the queue and keeps the array. Every slot is reset; each removed item that is not null
    // goes to `callback`, in slot order (for item types without a null state, exactly the first Count()
    // slots), while Count() still reports the old count.
    void Clear(const Callback& callback = {}) {
        const auto slots = _heap;  // stays alive if a callback makes the queue grow
        const std::int32_t capacity = _capacity;
        const std::int32_t count = _tail;
        for (std::int32_t i = 0; i < capacity; ++i) {
            T item = std::exchange(slots[i], T{});
            if (callback && i < count && !Detail::IsNullValue(item)) callback(std::move(item));
        }
        _tail = 0;
    }

    // A new enumerator over the items in slot order (heap order, not priority order).
    Core::Ref<Core::IEnumerator<T>> GetEnumerator() const override { return Core::New<Enumerator>(_heap, _tail); }
    // Range-for over the items in slot order, as GetEnumerator gives them, without allocating.
    Iterator begin() const { return Iterator(_heap, _tail); }
    std::default_sentinel_t end() const noexcept { return {}; }

    // One pass over the first `count` slots of an array that a queue had when the pass began. It shares
    // that array, so it stays valid when the queue grows or is destroyed meanwhile, and reads each slot
    // when it reaches it.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        const T& operator*() const noexcept { return _heap[_index]; }
        Iterator& operator++() noexcept {
            ++_index;
            return *this;
        }
        void operator++(int) noexcept { ++_index; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) noexcept { return it._index >= it._count; }

    private:
        friend class PriorityQueue;
        Iterator(std::shared_ptr<T[]> heap, std::int32_t count) : _heap(std::move(heap)), _count(count) {}

        std::shared_ptr<T[]> _heap;
        std::int32_t _count = 0;
        std::int32_t _index = 0;
    };

protected:
    // True when `x` may stand above `y`: Compare(x, y) >= 0 in high mode, < 0 in low mode.
    bool Dominates(const T& x, const T& y) const {
        const auto c = Detail::Compare(_comparer, x, y);
        return _highAsPriority ? c >= 0 : c < 0;
    }
    // The comparer in use.
    const TComparer& Comparer() const noexcept { return _comparer; }

    TComparer _comparer;

private:
    // The enumerator that GetEnumerator hands out: a slot iterator behind the platform's interface.
    class Enumerator final : public Core::RefObject, public Core::IEnumerator<T> {
    public:
        Enumerator(std::shared_ptr<T[]> heap, std::int32_t count) : _slots(std::move(heap), count) {}
        bool MoveNext() override {
            if (_started) ++_slots;
            _started = true;
            return _slots != std::default_sentinel;
        }
        T Current() const override {
            if (!_started || _slots == std::default_sentinel) {
                throw Core::InvalidOperationException("The enumerator is not on an item");
            }
            return *_slots;
        }

    private:
        Iterator _slots;
        bool _started = false;
    };

    static constexpr std::int32_t InitialCapacity = 10;
    static constexpr std::int32_t GrowFactor = 5;
    static constexpr std::int32_t MinGrow = 1;

    static std::shared_ptr<T[]> NewSlots(std::int32_t count) {
        return std::make_shared<T[]>(static_cast<std::size_t>(count));
    }
    static constexpr std::int32_t GetParentIndex(std::int32_t i) noexcept { return (i + 1) / 2 - 1; }
    static constexpr std::int32_t GetLeftChildIndex(std::int32_t i) noexcept { return 2 * i + 1; }
    static constexpr std::int32_t GetRightChildIndex(std::int32_t i) noexcept { return 2 * i + 2; }

    // The comparer itself, or the default ordering in place of an absent one.
    static TComparer OrDefault(TComparer comparer) {
        if constexpr (Detail::ComparerHandle<TComparer, T>) {
            if (comparer == nullptr) {
                const auto& byDefault = Core::Comparer<T>::Default();
                if constexpr (Core::Detail::IsRefType<TComparer>::value) {
                    return byDefault;
                } else {
                    return byDefault.get();
                }
            }
        } else if constexpr (NullableFunction<TComparer>) {
            if (!comparer) return TComparer(DefaultComparer<T>{});
        }
        return comparer;
    }

    template <typename R>
    void AppendAll(R& items) {
        for (auto&& item : items) {
            if (_tail == _capacity) Grow();
            _heap[_tail] = std::forward<decltype(item)>(item);
            ++_tail;
        }
    }

    // Bottom-up heap construction over the current items.
    void Rebuild() {
        for (std::int32_t n = GetParentIndex(_tail - 1); n >= 0; --n)
            ShiftDown(n);
    }

    void Grow() {
        const std::int32_t capacity = Detail::GrownHeapCapacity(_capacity, GrowFactor, MinGrow);
        auto heap = NewSlots(capacity);
        // A pass still reading the old array must find the items there, so they are copied for it.
        if (_heap.use_count() > 1) {
            std::copy(_heap.get(), _heap.get() + _capacity, heap.get());
        } else {
            std::move(_heap.get(), _heap.get() + _capacity, heap.get());
        }
        _heap = std::move(heap);
        _capacity = capacity;
    }

    // An item lifted out of the array while a hole travels through it; the item drops into the hole's
    // final slot when the sift ends, also when the comparer fails, so that no item is ever lost.
    struct Hole {
        T* heap;
        std::int32_t index;
        T item;
        Hole(T* h, std::int32_t i) : heap(h), index(i), item(std::move(h[i])) {}
        Hole(const Hole&) = delete;
        Hole& operator=(const Hole&) = delete;
        ~Hole() { heap[index] = std::move(item); }
        void MoveTo(std::int32_t slot) {
            heap[index] = std::move(heap[slot]);
            index = slot;
        }
    };

    // Moves the item at slot i up while its parent does not dominate it: the chain of swaps done with one
    // move per level.
    void ShiftUp(std::int32_t i) {
        if (i == 0) return;
        Hole hole(_heap.get(), i);
        while (hole.index > 0) {
            const std::int32_t p = GetParentIndex(hole.index);
            if (Dominates(hole.heap[p], hole.item)) break;
            hole.MoveTo(p);
        }
    }

    // Moves the item at slot i down until it dominates its children: weighed against the left child first,
    // the winner against the right child, as the chain of swaps would.
    void ShiftDown(std::int32_t i) {
        const std::int32_t tail = _tail;
        if (GetLeftChildIndex(i) >= tail) return;
        Hole hole(_heap.get(), i);
        for (;;) {
            const std::int32_t left = GetLeftChildIndex(hole.index);
            if (left >= tail) break;
            const std::int32_t right = left + 1;
            std::int32_t d = hole.index;
            const T* winner = &hole.item;
            if (!Dominates(*winner, hole.heap[left])) {
                winner = &hole.heap[left];
                d = left;
            }
            if (right < tail && !Dominates(*winner, hole.heap[right])) d = right;
            if (d == hole.index) break;
            hole.MoveTo(d);
        }
    }

    std::int32_t _capacity = InitialCapacity;
    std::shared_ptr<T[]> _heap;
    std::int32_t _tail = 0;
    bool _highAsPriority = true;
};

template <std::default_initializable T, ThreeWayComparer<T> TComparer>
void PriorityQueue<T, TComparer>::Describe(Core::TypeBuilder<PriorityQueue<T, TComparer>>& t) {
    t.Namespace("Tolvane").template Generic<T>("PriorityQueue").template Interface<Core::IEnumerable<T>>();
}

}  // namespace Tolvane
