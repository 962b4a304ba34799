/*
 * Checks a binary heap kept in an array, which gives out the highest or the lowest item first
 * depending on its mode. Helpers fill a queue item by item or in one go, read its slots without
 * changing it, and drain it, so the tests fix both the array layout and the order of removal. They
 * also cover growth, ties, clearing, a comparer that throws, and enumerators that go on reading
 * the array they started with.
 */
#include "tolvane/PriorityQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Comparer.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IEnumerable.h"
#include "platform/base/Ref.h"
#include "platform/base/Type.h"

namespace {

using Tolvane::PriorityQueue;

// Copies the items in array order, which is heap order and not sorted order, and removes nothing.
template <typename Q>
auto Slots(const Q& queue) {
    std::vector<std::remove_cvref_t<decltype(*queue.begin())>> out;
    for (const auto& item : queue)
        out.push_back(item);
    return out;
}

// Empties the queue as it goes, so slot checks must come before it.
template <typename Q>
auto DrainAll(Q& queue) {
    std::vector<decltype(queue.Dequeue())> out;
    while (!queue.IsEmpty())
        out.push_back(queue.Dequeue());
    return out;
}

// A queue filled either item by item or in one go through the constructor.
template <typename Q, typename Items>
Core::Ref<Q> Filled(bool high, bool construct, const Items& items) {
    // The constructor arranges the whole array at once, which can give another slot order than
    // adding the items one by one, even for the same input.
    if (construct) return Core::New<Q>(high, items);
    auto queue = Core::New<Q>(high);
    for (const auto& item : items)
        queue->Enqueue(item);
    return queue;
}

// An item ordered by its priority only, tagged so that the order of equal items shows.
struct Tagged {
    int priority = 0;
    char tag = 0;
};
// Ignores the tag, so items of one priority compare equal. The plain difference cannot overflow
// because the tests use single digits.
struct ByPriority {
    int operator()(const Tagged& x, const Tagged& y) const { return x.priority - y.priority; }
};
using TaggedQueue = PriorityQueue<Tagged, ByPriority>;

// "2a1b" -> {2,'a'}, {1,'b'}
std::vector<Tagged> ParseTagged(std::string_view text) {
    std::vector<Tagged> out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out.push_back({text[i] - '0', text[i + 1]});
    return out;
}

std::string Tags(const std::vector<Tagged>& items) {
    std::string out;
    for (const auto& item : items)
        out += item.tag;
    return out;
}

using IntQueue = PriorityQueue<int32_t>;
using RefQueue = PriorityQueue<Core::Ref<int>>;

TEST(PriorityQueue, NewQueueIsEmptyInHighModeAndRefusesToGiveAnItem) {
    IntQueue queue;
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Capacity(), 10);
    EXPECT_TRUE(queue.HighAsPriority());
    EXPECT_TRUE(queue.IsEmpty());
    // Both calls must fail with the same message, and the count checked at the end must still be 0
    // after the failed Dequeue.
    const std::function<void()> gives[] = {[&] { queue.Peek(); }, [&] { queue.Dequeue(); }};
    for (const auto& give : gives) {
        try {
            give();
            ADD_FAILURE() << "no failure";
        } catch (const Core::InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Heap is empty");
        }
    }
    EXPECT_EQ(queue.Count(), 0);
}

TEST(PriorityQueue, GrowsByFiveTimesPlusOneAndFailsPastThirtyTwoBits) {
    IntQueue queue;
    std::vector<int32_t> capacities{queue.Capacity()};
    // The array grows just when an item finds it full: the 11th item takes it from 10 to 10 * 5 +
    // 1 = 51, and the 52nd from 51 to 256. Draining does not shrink it again.
    for (int32_t i = 0; i < 52; ++i) {
        queue.Enqueue(i);
        if (capacities.back() != queue.Capacity()) capacities.push_back(queue.Capacity());
        if (i == 9) {
            EXPECT_EQ(queue.Capacity(), 10);
        }
        if (i == 10) {
            EXPECT_EQ(queue.Capacity(), 51);
        }
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{10, 51, 256}));
    const auto out = DrainAll(queue);
    ASSERT_EQ(out.size(), 52u);
    EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend()));
    EXPECT_EQ(queue.Capacity(), 256);

    EXPECT_EQ(Tolvane::Detail::GrownHeapCapacity(100097656, 5, 1), 500488281);
    // 429496729 * 5 + 1 is 2147483646, one below the largest 32-bit value, and passes. 500488281 *
    // 5 + 1 is 2502441406 and must throw, not wrap to a negative capacity.
    EXPECT_EQ(Tolvane::Detail::GrownHeapCapacity(429496729, 5, 1), 2147483646);
    EXPECT_THROW(Tolvane::Detail::GrownHeapCapacity(500488281, 5, 1), Core::OverflowException);
}

TEST(PriorityQueue, SlotAndDequeueOrders) {
    struct Case {
        const char* name;
        bool high;
        bool construct;
        std::vector<int32_t> input;
        std::vector<int32_t> slots;
        std::vector<int32_t> dequeued;
    };
    // Adding 1, 2, 3 in high mode goes {1}, {2, 1}, {3, 1, 2}. The constructor sifts down from the
    // last parent instead: {1, 2, 3, 4, 5} becomes {1, 5, 3, 4, 2} and then {5, 4, 3, 1, 2}.
    const Case cases[] = {
        {"high enqueue", true, false, {3, 1, 2}, {3, 1, 2}, {3, 2, 1}},
        {"low enqueue", false, false, {3, 1, 2}, {1, 3, 2}, {1, 2, 3}},
        {"high enqueue ascending", true, false, {1, 2, 3}, {3, 1, 2}, {3, 2, 1}},
        {"high constructor", true, true, {1, 2, 3, 4, 5}, {5, 4, 3, 1, 2}, {5, 4, 3, 2, 1}},
        {"low constructor", false, true, {5, 4, 3, 2, 1}, {1, 2, 3, 5, 4}, {1, 2, 3, 4, 5}},
        {"empty constructor", true, true, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto queue = Filled<IntQueue>(c.high, c.construct, c.input);
        EXPECT_EQ(Slots(*queue), c.slots);
        EXPECT_EQ(DrainAll(*queue), c.dequeued);
    }
}

TEST(PriorityQueue, EqualPrioritiesComeOutByTheTieRulesOfEachMode) {
    struct Case {
        const char* name;
        bool high;
        bool construct;
        const char* input;
        const char* slots;
        const char* dequeued;
    };
    // In high mode an equal item does not move, so a to d keep their slots; after a leaves, d is
    // moved to the top and stays there. In low mode an equal item does move: each new one rises to
    // the top, and sifting down prefers the right child of two equal ones. That gives dcba, and
    // then d, b, c, a on removal. Changing a strict comparison to a loose one would break these
    // orders.
    const Case cases[] = {
        {"high enqueue", true, false, "1a1b1c1d", "abcd", "adcb"},
        {"low enqueue", false, false, "1a1b1c1d", "dcba", "dbca"},
        {"low constructor", false, true, "1a1b1c1d", "cdab", "cadb"},
        {"high mixed", true, false, "2a1b2c1d2e", nullptr, "aecdb"},
        {"low mixed", false, false, "2a1b2c1d2e", nullptr, "dbcae"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto queue = Filled<TaggedQueue>(c.high, c.construct, ParseTagged(c.input));
        // The mixed cases have no slot text and check the removal order alone.
        if (c.slots) {
            EXPECT_EQ(Tags(Slots(*queue)), c.slots);
        }
        EXPECT_EQ(Tags(DrainAll(*queue)), c.dequeued);
    }
}

TEST(PriorityQueue, DequeueLeavesNoRemovedItemInTheArray) {
    RefQueue queue;
    for (int v : {5, 1, 4})
        queue.Enqueue(Core::New<int>(v));
    const auto before = queue.GetEnumerator();  // reads the three slots of this array as it reaches them
    // Just the weak pointer survives this statement, so it expires at once unless the queue or its
    // array still holds the item.
    std::weak_ptr<int> top = queue.Dequeue();
    EXPECT_TRUE(top.expired());
    EXPECT_EQ(queue.Count(), 2);
    std::vector<Core::Ref<int>> seen;
    while (before->MoveNext())
        seen.push_back(before->Current());
    ASSERT_EQ(seen.size(), 3u);
    // The enumerator shares the live array and its start count of three. Dequeue moved the last
    // item, 4, to the top and emptied the vacated slot, so the pass sees 4, 1 and null.
    EXPECT_EQ(*seen[0], 4);
    EXPECT_EQ(*seen[1], 1);
    EXPECT_EQ(seen[2], nullptr);
}

TEST(PriorityQueue, ClearGivesTheItemsInSlotOrderAndKeepsTheArray) {
    RefQueue queue;
    for (int i = 0; i < 11; ++i)
        queue.Enqueue(Core::New<int>(i));
    // The null is a twelfth item. It counts towards Count, but Clear does not hand it to the
    // callback, which could otherwise not dereference its argument.
    queue.Enqueue(nullptr);
    std::vector<int> given;
    std::vector<int32_t> countsSeen;
    const auto slots = Slots(queue);
    queue.Clear([&](Core::Ref<int> item) {
        given.push_back(*item);
        countsSeen.push_back(queue.Count());
    });
    std::vector<int> expected;
    for (const auto& item : slots) {
        if (item) expected.push_back(*item);
    }
    EXPECT_EQ(given, expected);
    EXPECT_EQ(given.size(), 11u);
    // The callback runs before the count is reset, so each of the 11 calls still sees 12.
    EXPECT_EQ(countsSeen, std::vector<int32_t>(11, 12));
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(queue.Capacity(), 51);

    std::vector<std::weak_ptr<int>> held;
    for (int v : {1, 2, 3}) {
        auto item = Core::New<int>(v);
        held.push_back(item);
        // Moving hands over the only strong reference, so the weak ones expire after Clear only if
        // the slots themselves were emptied, not merely the count set to 0.
        queue.Enqueue(std::move(item));
    }
    queue.Clear();
    for (const auto& item : held)
        EXPECT_TRUE(item.expired());

    IntQueue numbers;
    for (int32_t v : {7, 8, 9})
        numbers.Enqueue(v);
    std::vector<int32_t> numbersGiven;
    numbers.Clear([&](int32_t v) { numbersGiven.push_back(v); });
    EXPECT_EQ(numbersGiven, (std::vector<int32_t>{9, 7, 8}));
}

TEST(PriorityQueue, ModeSwitchReordersAndInitDoesNot) {
    IntQueue queue;
    for (int32_t v : {4, 9, 1, 7})
        queue.Enqueue(v);
    const auto slots = Slots(queue);
    // Setting the mode it already has must not rearrange anything; the switch below rebuilds the
    // heap for the new mode.
    queue.SetHighAsPriority(true);
    EXPECT_EQ(Slots(queue), slots);
    queue.SetHighAsPriority(false);
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(DrainAll(queue), (std::vector<int32_t>{1, 4, 7, 9}));

    for (int32_t v : {4, 9, 1, 7})
        queue.Enqueue(v);
    const auto lowSlots = Slots(queue);
    // Init changes the mode and the comparer but leaves the items where they are. The queue now
    // says high while the lowest item, 1, is still on top, so a caller with items in the queue
    // must reorder them itself.
    queue.Init(true, {});
    EXPECT_TRUE(queue.HighAsPriority());
    EXPECT_EQ(queue.Peek(), 1);
    EXPECT_EQ(Slots(queue), lowSlots);
}

TEST(PriorityQueue, ComparerChosenByTheOwnerAndEmptyOneMeansDefault) {
    using FunctionQueue = PriorityQueue<int32_t, std::function<int(const int32_t&, const int32_t&)>>;
    // Swapping the operands reverses the order, so high mode gives 1 first. An empty function or a
    // null comparer reference stands for the default order.
    FunctionQueue reversed(true, [](const int32_t& x, const int32_t& y) { return y - x; });
    FunctionQueue plain(true, nullptr);
    for (int32_t v : {2, 3, 1}) {
        reversed.Enqueue(v);
        plain.Enqueue(v);
    }
    EXPECT_EQ(DrainAll(reversed), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(DrainAll(plain), (std::vector<int32_t>{3, 2, 1}));

    class Reversed final : public Core::IComparer<int32_t> {
    public:
        // Gives 1 when x is below y, so smaller numbers rank higher, and needs no subtraction that
        // might overflow.
        std::int32_t Compare(const int32_t& x, const int32_t& y) const override { return (x < y) - (y < x); }
    };
    using ObjectQueue = PriorityQueue<int32_t, Core::Ref<Core::IComparer<int32_t>>>;
    ObjectQueue byObject(true, std::vector<int32_t>{2, 3, 1}, Core::New<Reversed>());
    ObjectQueue byDefault(true, std::vector<int32_t>{2, 3, 1}, nullptr);
    EXPECT_EQ(DrainAll(byObject), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(DrainAll(byDefault), (std::vector<int32_t>{3, 2, 1}));
}

TEST(PriorityQueue, MissingCollectionIsAnArgumentFailureAfterClearing) {
    const Core::Ref<std::vector<int32_t>> none;
    try {
        IntQueue queue(true, none);
        ADD_FAILURE() << "no failure";
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"collection");
    }

    IntQueue queue;
    for (int32_t v : {1, 2})
        queue.Enqueue(v);
    int cleared = 0;
    // The old items are cleared, with the callback run for both, before the missing collection is
    // reported. A caller that catches this failure is left with an empty queue, not the old
    // content.
    EXPECT_THROW(queue.PushCollection(none, [&](int32_t) { ++cleared; }), Core::ArgumentException);
    EXPECT_EQ(cleared, 2);
    EXPECT_TRUE(queue.IsEmpty());

    // The pushed collection gives the same slots as the constructor does for this input, so it is
    // arranged in one go too.
    queue.PushCollection(std::vector<int32_t>{1, 2, 3, 4, 5});
    EXPECT_EQ(Slots(queue), (std::vector<int32_t>{5, 4, 3, 1, 2}));
}

TEST(PriorityQueue, FailingComparerLosesNoItem) {
    int calls = 0;
    int failAt = -1;
    // The counters are captured by reference, so the queue's own copy of the comparer still sees
    // changes to failAt made by the test.
    auto comparer = [&](const Core::Ref<int>& x, const Core::Ref<int>& y) {
        if (++calls == failAt) throw Core::InvalidOperationException("comparer");
        return *x - *y;
    };
    PriorityQueue<Core::Ref<int>, decltype(comparer)> queue(true, comparer);
    for (int v = 0; v < 20; ++v)
        queue.Enqueue(Core::New<int>(v));
    const auto sorted = [](auto items) {
        std::vector<int> values;
        // An emptied slot would show as -1 here. The values are sorted because an interrupted sift
        // fixes which items are present, not where they stand.
        for (const auto& item : items)
            values.push_back(item ? *item : -1);
        std::sort(values.begin(), values.end());
        return values;
    };
    const auto all = sorted(Slots(queue));

    // calls + 2 means the second comparison from now. The new item is already stored and counted
    // by then, so the queue keeps it although Enqueue throws.
    failAt = calls + 2;  // in the middle of a sift-up of the new top item
    EXPECT_THROW(queue.Enqueue(Core::New<int>(99)), Core::InvalidOperationException);
    EXPECT_EQ(queue.Count(), 21);
    auto withNew = all;
    withNew.push_back(99);
    EXPECT_EQ(sorted(Slots(queue)), withNew);

    // The top is read instead of assumed, because 99 was stopped on its way up and the old top may
    // still be in front. The failed Dequeue below takes out this item and must keep the other
    // twenty.
    const int top = *queue.Peek();
    std::erase(withNew, top);
    failAt = calls + 3;  // in the middle of the sift-down after removing the top
    EXPECT_THROW(queue.Dequeue(), Core::InvalidOperationException);
    EXPECT_EQ(queue.Count(), 20);
    EXPECT_EQ(sorted(Slots(queue)), withNew);
}

TEST(PriorityQueue, EnumerationKeepsItsArrayWhenTheQueueGrows) {
    auto queue = Core::New<IntQueue>(false);
    for (int32_t v : {3, 1, 2})
        queue->Enqueue(v);
    const auto first = queue->GetEnumerator();
    const auto second = queue->GetEnumerator();
    EXPECT_NE(first, second);
    auto slots = queue->begin();
    ASSERT_TRUE(first->MoveNext());
    // The new items are larger than the first three, so in low mode they do not displace them
    // while the old array still has room. The sixty items then force two growths, to 51 and to
    // 256.
    for (int32_t v = 10; v < 70; ++v)
        queue->Enqueue(v);
    // The enumerators and the iterator must keep the array alive on their own once the queue is
    // gone.
    queue.reset();
    std::vector<int32_t> rest{first->Current()};
    while (first->MoveNext())
        rest.push_back(first->Current());
    EXPECT_EQ(rest, (std::vector<int32_t>{1, 3, 2}));
    int32_t n = 0;
    while (second->MoveNext())
        ++n;
    // The pass ends after the three items present at its start, although more were stored in the
    // same array before it grew. Another MoveNext past the end stays false.
    EXPECT_EQ(n, 3);
    EXPECT_FALSE(second->MoveNext());
    std::vector<int32_t> iterated;
    for (; slots != std::default_sentinel; ++slots)
        iterated.push_back(*slots);
    EXPECT_EQ(iterated, rest);

    // Items that growth could move rather than copy stay in the array that a pass reads.
    RefQueue refs;
    std::vector<int> full;
    // Filling to capacity makes the very next Enqueue grow, so the old array gets no further
    // changes. Had growth moved the references out of it, the pass would read nulls and record -1.
    for (int v = 0; v < refs.Capacity(); ++v)
        refs.Enqueue(Core::New<int>(v));
    for (const auto& item : refs)
        full.push_back(*item);
    const auto pass = refs.GetEnumerator();
    for (int v = 10; v < 30; ++v)
        refs.Enqueue(Core::New<int>(v));
    std::vector<int> seen;
    while (pass->MoveNext())
        seen.push_back(pass->Current() ? *pass->Current() : -1);
    EXPECT_EQ(seen, full);
}

TEST(PriorityQueue, EnumeratorOffAnItemFails) {
    IntQueue queue;
    // A full array has no spare slot after the last item, so Current past the end must be refused
    // by a check and not by finding an empty slot.
    for (int32_t v = 0; v < queue.Capacity(); ++v)
        queue.Enqueue(v);
    const auto pass = queue.GetEnumerator();
    EXPECT_THROW(pass->Current(), Core::InvalidOperationException);
    while (pass->MoveNext()) {
    }
    EXPECT_THROW(pass->Current(), Core::InvalidOperationException);
}

TEST(PriorityQueue, RunTimeTypeIsAGenericSequence) {
    const Core::Ref<Core::RefObject> queue = Core::New<IntQueue>();
    EXPECT_EQ(queue->GetType(), Core::TypeOf<IntQueue>());
    EXPECT_TRUE(Core::TypeOf<Core::IEnumerable<int32_t>>()->IsAssignableFrom(queue->GetType()));
    // The sequence refers to the queue itself, so the 4 added afterwards shows up in the walk.
    const auto& sequence = dynamic_cast<const Core::IEnumerable<int32_t>&>(*queue);
    std::static_pointer_cast<IntQueue>(queue)->Enqueue(4);
    std::vector<int32_t> seen;
    for (int32_t v : sequence)
        seen.push_back(v);
    EXPECT_EQ(seen, std::vector<int32_t>{4});
}

}  // namespace
