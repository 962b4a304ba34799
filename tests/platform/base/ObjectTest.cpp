/*
 * Checks Core::Object as a holder of values: the type it reports, the reads it grants or refuses,
 * its enumeration conversions, and the agreement of equality with hashing. The global allocation
 * operators are replaced for the whole test program, and AllocationsOf uses them to count the heap
 * requests of a body on its second run. The switch and the counter are process-wide state, so
 * anything that allocates while counting is on adds to the result. The other tests compare tables
 * or single expressions and do not use the counter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "TypeFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IList.h"
#include "platform/base/Object.h"
#include "platform/base/Type.h"

// Counts heap allocations made by this test executable while a test asks for it.
namespace {
// Counting is off by default, so allocations by the test framework pass through unrecorded. Both
// variables are constant-initialized, which matters because operator new can already run during
// static initialization, and atomic because it can run on any thread.
std::atomic<bool> gCounting{false};
std::atomic<int> gAllocations{0};
}  // namespace

namespace {
// Returns null on failure and leaves it to the callers to throw or pass the null on. malloc(0) may
// return null, which would look like exhausted memory, so a request for 0 bytes becomes 1.
void* Allocate(std::size_t size) noexcept {
    if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
// Allocate takes its memory from malloc, so each form of delete has to end in free. The sized
// forms can ignore the size because free does not need it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using Core::Object;
using Core::TypeOf;
using namespace Fixture;

// Number of heap allocations that `body` makes, after a first run that describes the types it uses.
template <typename F>
int AllocationsOf(F&& body) {
    // This uncounted run absorbs one-time work such as building descriptors on first use. The body
    // therefore has to be repeatable, since its effects happen twice.
    body();
    gAllocations = 0;
    gCounting = true;
    body();
    gCounting = false;
    return gAllocations.load();
}

TEST(ObjectTest, InlineValuesAndTypeLookupAllocateNothing) {
    // Volatile forces each sum to be stored, so the compiler cannot drop the reads as unused.
    volatile std::int32_t sink = 0;
    const int allocations = AllocationsOf([&] {
        for (int i = 0; i < 100; ++i) {
            Object a = std::int32_t{i};
            Object b = 2.5 * i;
            Object c = i % 2 == 0;
            Object d = Color::Green;
            Object e = u'字';
            Object f = TypeOf<ItemRecord>();
            sink = sink + a.As<std::int32_t>() + static_cast<std::int32_t>(b.As<double>()) + c.As<bool>() +
                   static_cast<std::int32_t>(d.As<Color>()) + e.As<char16_t>() + (f.GetType() != nullptr);
        }
    });
    EXPECT_EQ(allocations, 0);
    // The counter sees a boxed value type.
    EXPECT_EQ(AllocationsOf([] { Object boxed = Point{1, 2}; }), 1);
}

TEST(ObjectTest, SettingAnInt32FieldThroughItsDescriptorAllocatesNothing) {
    // The record, its holder and the field lookup stay outside the lambda, so their cost is not
    // counted.
    auto record = Core::New<ItemRecord>();
    const Object instance = record;
    const Core::FieldInfo* id = TypeOf<ItemRecord>()->GetField(u"id");
    // The integer is passed directly to SetValue, so any temporary made to carry it falls inside
    // the counted region.
    const int allocations = AllocationsOf([&] {
        for (std::int32_t i = 0; i < 100; ++i)
            id->SetValue(instance, i);
    });
    EXPECT_EQ(allocations, 0);
    // Both runs of the body finish with i = 99, so that is the value left in the field.
    EXPECT_EQ(record->id, 99);
}

TEST(ObjectTest, HoldsEachKindWithItsExactType) {
    auto record = Core::New<ItemRecord>();
    const Core::String text(u"x");
    struct Case {
        Object value;
        const Core::Type* type;
    };
    // The first four rows show that a default Object, a null string, a null reference and a null
    // Type pointer all end up as the same absent value without a type. The Ref<BaseRecord> row
    // expects ItemRecord, because the reported type follows the object and not the pointer that
    // was handed in.
    const Case cases[] = {
        {Object(), nullptr},
        {Object(Core::String()), nullptr},
        {Object(Core::Ref<ItemRecord>()), nullptr},
        {Object(static_cast<const Core::Type*>(nullptr)), nullptr},
        {std::uint8_t{7}, TypeOf<std::uint8_t>()},
        {std::int64_t{-7}, TypeOf<std::int64_t>()},
        {1.5f, TypeOf<float>()},
        {Color::Blue, TypeOf<Color>()},
        {text, TypeOf<Core::String>()},
        {Core::Ref<BaseRecord>(record), TypeOf<ItemRecord>()},
        {Point{1, 2}, TypeOf<Point>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type ? c.type->FullName().ToUtf8() : "absent");
        EXPECT_EQ(c.value.GetType(), c.type);
        EXPECT_EQ(c.value.IsNull(), c.type == nullptr);
    }
    // The string must come back as the same instance, not merely as equal text.
    EXPECT_TRUE(Core::String::ReferenceEquals(Object(text).As<Core::String>(), text));
    EXPECT_EQ(Object(record).AsRef<ItemRecord>(), record);
    // The interface may sit at another address within the record, so the expected pointer is made
    // with static_cast. The next line checks the way back, from an interface reference to the full
    // record.
    EXPECT_EQ(Object(record).AsRef<IKeyed>().get(), static_cast<IKeyed*>(record.get()));
    EXPECT_EQ(Object(Core::Ref<IKeyed>(record)).AsRef<ItemRecord>(), record);
    // A subclass that does not describe itself shows its base's type and reads as that base.
    struct Undescribed : ItemRecord {};
    const auto sub = Core::New<Undescribed>();
    EXPECT_EQ(Object(sub).GetType(), TypeOf<ItemRecord>());
    EXPECT_EQ(Object(sub).AsRef<ItemRecord>().get(), static_cast<ItemRecord*>(sub.get()));
    EXPECT_EQ(Object(sub).AsRef<BaseRecord>().get(), static_cast<BaseRecord*>(sub.get()));
    EXPECT_EQ(Object(std::int64_t{-7}).As<std::int64_t>(), -7);
    // The largest uint64 has no exact double, so this fails if the value is ever carried through
    // one.
    EXPECT_EQ(Object(std::numeric_limits<std::uint64_t>::max()).As<std::uint64_t>(),
              std::numeric_limits<std::uint64_t>::max());
}

// Reads need the held type and do not widen: an int32 5 is refused as int64 and as double,
// although both could represent it.
TEST(ObjectTest, MismatchedReadsRaiseTheirKinds) {
    const Object number = 5;
    const Object record = Core::New<BaseRecord>();
    EXPECT_THROW(number.As<std::int64_t>(), Core::InvalidCastException);
    EXPECT_THROW(number.As<double>(), Core::InvalidCastException);
    EXPECT_THROW(number.As<Core::String>(), Core::InvalidCastException);
    EXPECT_THROW(number.AsRef<BaseRecord>(), Core::InvalidCastException);
    EXPECT_THROW(record.AsRef<ItemRecord>(), Core::InvalidCastException);
    EXPECT_THROW(record.As<std::int32_t>(), Core::InvalidCastException);
    EXPECT_THROW(Object(Point{}).As<Color>(), Core::InvalidCastException);
    // An absent value has nothing to give to a value type, so that read throws. Strings,
    // references and Type pointers can express absence themselves and come back null.
    EXPECT_THROW(Object().As<std::int32_t>(), Core::NullReferenceException);
    EXPECT_THROW(Object().As<Point>(), Core::NullReferenceException);
    EXPECT_EQ(Object().As<Core::String>(), Core::String());
    EXPECT_EQ(Object().AsRef<ItemRecord>(), nullptr);
    EXPECT_EQ(Object().As<const Core::Type*>(), nullptr);
    EXPECT_FALSE(number.Is<std::int64_t>());
    EXPECT_TRUE(record.Is<Core::Ref<Core::RefObject>>());
}

// An enumeration and its exact underlying type can be read as each other. Color rests on uint8, so
// a read as int32 is refused.
TEST(ObjectTest, EnumerationsAndTheirUnderlyingIntegers) {
    EXPECT_EQ(Object(Color::Blue).As<std::uint8_t>(), 4);
    EXPECT_EQ(Object(std::uint8_t{2}).As<Color>(), Color::Green);
    EXPECT_THROW(Object(Color::Blue).As<std::int32_t>(), Core::InvalidCastException);
    // 0x104 is cut to the underlying byte 0x04, which is Blue.
    EXPECT_EQ(Object::EnumFromInt64(TypeOf<Color>(), 0x104), Object(Color::Blue));
    // The sign survives the round trip for -1, while an unsigned 65535 widens to 65535 and not to
    // -1.
    EXPECT_EQ(Object::EnumFromInt64(TypeOf<Fixture::Access>(), -1).ToInt64Bits(), -1);
    EXPECT_EQ(Object(std::uint16_t{65535}).ToInt64Bits(), 65535);
    EXPECT_THROW(Object::EnumFromInt64(TypeOf<std::int32_t>(), 1), Core::ArgumentException);
    EXPECT_THROW(Object(1.0).ToInt64Bits(), Core::InvalidCastException);
}

TEST(ObjectTest, EqualityAndHashAgree) {
    auto record = Core::New<BaseRecord>();
    const double nan = std::nan("");
    struct Case {
        Object a;
        Object b;
        bool equal;
    };
    // Equality needs the same type, so int32 1 differs from int64 1 and Red from the byte 1.
    // Strings and value types compare by content, records by identity. NaN equals itself here,
    // unlike with the built-in operator.
    const Case cases[] = {
        {Object(), Object(), true},
        {1, 1, true},
        {1, std::int64_t{1}, false},
        {1, Object(), false},
        {Color::Red, std::uint8_t{1}, false},
        {0.0, -0.0, true},
        {nan, nan, true},
        {Core::String(u"ab"), Core::String(u"ab"), true},
        {Core::String(u""), Object(), false},
        {record, record, true},
        {record, Core::New<BaseRecord>(), false},
        {Point{1, 2}, Point{1, 2}, true},
        {Point{1, 2}, Point{2, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(c.a == c.b, c.equal);
        // Hashes are compared just for equal pairs, since unequal values may collide. The pair 0.0
        // and -0.0 matters most: the bits differ, yet the hashes must match.
        if (c.equal) {
            EXPECT_EQ(c.a.Hash(), c.b.Hash());
        }
    }
    // Each argument is built separately, so these pairs are equal in content but are not the same
    // instance.
    EXPECT_FALSE(Object::ReferenceEquals(Core::String(u"ab"), Core::String(u"ab")));
    EXPECT_FALSE(Object::ReferenceEquals(Point{1, 2}, Point{1, 2}));
}

}  // namespace
