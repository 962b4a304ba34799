/*
 * Exercises the runtime type descriptors: identity, names, assignability, member lookup, access
 * through boxed objects, markers, instance creation and generic instances. Most tests take a
 * descriptor from TypeOf, query it and compare the result with the fixture descriptions, often
 * through a table of cases. Descriptors live for the whole process, so two tests depend on types
 * that nothing else asks for: one races threads for the first description, the other finds
 * collections from their element type. Using those types elsewhere would weaken both without
 * making them fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TypeFixtures.h"
#include "platform/base/Array.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"
#include "platform/base/IReadOnlyList.h"
#include "platform/base/List.h"
#include "platform/base/SortedDictionary.h"
#include "platform/base/Type.h"

// Described only by the concurrency test, so that its threads race for the first description.
namespace Raced {
// The field c is a list of this same class, so describing Target refers back to a type whose
// description is still in progress.
class Target : public Core::RefObject {
    TOLVANE_CLASS(Target)
public:
    std::int32_t a = 0;
    Core::String b;
    Core::Ref<Core::List<Core::Ref<Target>>> c;
};
void Target::Describe(Core::TypeBuilder<Target>& t) {
    t.Namespace("Raced").Field("a", &Target::a).Field("b", &Target::b).Field("c", &Target::c);
}
}  // namespace Raced

// Element types whose collections this file instantiates but whose descriptors no test asks for by
// their C++ type before looking them up from the element type.
namespace Found {
enum class Facet : std::int32_t { Flat, Round };
// Only the read-only view is instantiated over Cut. A List over it must not appear in this
// program, because the last test expects that lookup to fail.
enum class Cut : std::int32_t { Plain };

// A read-only view that is not a list: its interface type is instantiated on its own.
class CutView final : public Core::RefObject, public Core::IReadOnlyList<Cut> {
public:
    // The bodies are placeholders; deriving from the interface is what matters.
    std::int32_t Count() const override { return 0; }
    Cut ItemAt(std::int32_t) const override { return Cut::Plain; }
};

// Never called: instantiating the templates is what registers them.
void InstantiateCollections() {
    Core::New<Core::List<Facet>>();
    Core::New<Core::Array<Facet>>(1);
    Core::New<Core::Dictionary<Facet, std::int32_t>>();
    Core::New<Core::SortedDictionary<Facet, std::int32_t>>();
    Core::New<CutView>();
}
}  // namespace Found

namespace {

using Core::BindingFlags;
using Core::TypeOf;
using namespace Fixture;

// Leaves out DeclaredOnly, so lookups with it also reach inherited members.
constexpr BindingFlags kAll =
    BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public | BindingFlags::NonPublic;

// Gives name@DeclaringType in the order received, so one comparison checks order as well as origin
// and tells shared@ItemRecord from shared@BaseRecord.
template <typename Info>
std::vector<std::string> Names(const std::vector<const Info*>& members) {
    std::vector<std::string> names;
    for (const Info* m : members)
        names.push_back(m->Name().ToUtf8() + "@" + m->DeclaringType()->Name().ToUtf8());
    return names;
}

TEST(TypeTest, IdentityIsOnePointerPerTypeWhateverTheSpelling) {
    // Descriptors are compared by pointer, so const and Ref must be stripped before lookup or one
    // class would have several identities.
    EXPECT_EQ(TypeOf<ItemRecord>(), TypeOf<const ItemRecord>());
    EXPECT_EQ(TypeOf<ItemRecord>(), TypeOf<Core::Ref<ItemRecord>>());
    EXPECT_EQ(TypeOf<Core::Object>(), TypeOf<Core::RefObject>());
    // These can be distinct C++ types on platforms where std::int64_t is long, yet they must share
    // one descriptor.
    EXPECT_EQ(TypeOf<std::int64_t>(), TypeOf<long long>());
    EXPECT_NE(TypeOf<std::int32_t>(), TypeOf<std::uint32_t>());
    EXPECT_EQ(Core::New<ItemRecord>()->GetType(), TypeOf<ItemRecord>());
    // Asked through a base reference, the object still reports its own class.
    EXPECT_EQ(Core::Ref<BaseRecord>(Core::New<ItemRecord>())->GetType(), TypeOf<ItemRecord>());
}

TEST(TypeTest, ConcurrentFirstUseYieldsOneCompleteDescriptor) {
    constexpr int kThreads = 8;
    // Each thread writes only its own slot, so the arrays need no lock.
    const Core::Type* seen[kThreads] = {};
    std::size_t fieldCounts[kThreads] = {};
    {
        // The threads join when this vector goes out of scope, which makes the slots ready to read
        // after the block.
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i) {
            threads.emplace_back([&, i] {
                seen[i] = TypeOf<Raced::Target>();
                // Counted inside the thread, straight after the lookup, so a descriptor handed out
                // before its three fields were added would show up as a smaller number.
                fieldCounts[i] = seen[i]->GetFields().size();
            });
        }
    }
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(fieldCounts[i], 3u);
    }
    // The element type of the list in c must lead back to the very descriptor that the threads
    // obtained.
    EXPECT_EQ(seen[0]->GetField(u"c")->FieldType()->GetGenericArguments()[0], seen[0]);
}

TEST(TypeTest, NamesKindsAndBases) {
    struct Case {
        const Core::Type* type;
        const char* fullName;
        Core::TypeKind kind;
        const Core::Type* base;
    };
    const Core::Type* object = TypeOf<Core::Object>();
    // Interfaces and the root object have no base; the other built-in types report the root.
    // Generic names carry the arity after a backtick and the arguments in brackets, with Ref
    // dropped, so a dictionary from text to Ref<ItemRecord> ends in
    // `2[Core.String,Fixture.ItemRecord]. Arrays take the element name plus [] instead.
    const Case cases[] = {
        {TypeOf<Core::Object>(), "Core.Object", Core::TypeKind::Class, nullptr},
        {TypeOf<std::int32_t>(), "Core.Int32", Core::TypeKind::Primitive, object},
        {TypeOf<char16_t>(), "Core.Char", Core::TypeKind::Primitive, object},
        {TypeOf<Core::String>(), "Core.String", Core::TypeKind::Text, object},
        {TypeOf<Color>(), "Fixture.Color", Core::TypeKind::Enum, object},
        {TypeOf<Point>(), "Fixture.Point", Core::TypeKind::ValueType, object},
        {TypeOf<IKeyed>(), "Fixture.IKeyed", Core::TypeKind::Interface, nullptr},
        {TypeOf<ItemRecord>(), "Fixture.ItemRecord", Core::TypeKind::Class, TypeOf<BaseRecord>()},
        {TypeOf<Core::List<std::int32_t>>(), "Core.List`1[Core.Int32]", Core::TypeKind::Class, object},
        {TypeOf<Core::Dictionary<Core::String, Core::Ref<ItemRecord>>>(),
         "Core.Dictionary`2[Core.String,Fixture.ItemRecord]", Core::TypeKind::Class, object},
        {TypeOf<Core::Array<double>>(), "Core.Double[]", Core::TypeKind::Array, object},
        {TypeOf<Core::IList>(), "Core.IList", Core::TypeKind::Interface, nullptr},
        {TypeOf<IdList>(), "Fixture.IdList", Core::TypeKind::Class, TypeOf<Core::List<std::int32_t>>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        EXPECT_EQ(c.type->FullName().ToUtf8(), c.fullName);
        EXPECT_EQ(c.type->Kind(), c.kind);
        EXPECT_EQ(c.type->BaseType(), c.base);
        // The full name must lead back to the same pointer, so names have to be unique among
        // registered types.
        EXPECT_EQ(Core::Type::GetType(c.type->FullName().View()), c.type);
    }
    // Without a description the name and namespace still come out right.
    EXPECT_EQ(TypeOf<Undescribed>()->Name().ToUtf8(), "Undescribed");
    EXPECT_EQ(TypeOf<Undescribed>()->Namespace().ToUtf8(), "Fixture");
    EXPECT_EQ(TypeOf<Undescribed>()->GetEnumUnderlyingType(), TypeOf<std::int16_t>());
}

TEST(TypeTest, AssignabilityFollowsBasesAndInterfaces) {
    struct Case {
        const Core::Type* target;
        const Core::Type* source;
        bool assignable;
    };
    // Assignability follows declared relations, not conversions: Int64 does not accept Int32 even
    // though the value would fit. The root object accepts interfaces too, although an interface
    // reports no base type. IKeyed accepts ReshapedRecord through its base ItemRecord, and a null
    // source is refused rather than dereferenced.
    const Case cases[] = {
        {TypeOf<BaseRecord>(), TypeOf<ItemRecord>(), true},
        {TypeOf<ItemRecord>(), TypeOf<BaseRecord>(), false},
        {TypeOf<IKeyed>(), TypeOf<ReshapedRecord>(), true},
        {TypeOf<IKeyed>(), TypeOf<BaseRecord>(), false},
        {TypeOf<Core::Object>(), TypeOf<IKeyed>(), true},
        {TypeOf<Core::Object>(), TypeOf<std::int32_t>(), true},
        {TypeOf<Core::IList>(), TypeOf<Core::List<Core::String>>(), true},
        {TypeOf<Core::IList>(), TypeOf<Core::Array<std::int32_t>>(), true},
        {TypeOf<Core::IList>(), TypeOf<IdList>(), true},
        {TypeOf<Core::IList>(), TypeOf<Core::IReadOnlyList<std::int32_t>>(), false},
        {TypeOf<Core::IEnumerable<std::int32_t>>(), TypeOf<Core::List<std::int32_t>>(), true},
        {TypeOf<Core::IDictionary>(), TypeOf<Core::SortedDictionary<std::int32_t, std::int32_t>>(), true},
        {TypeOf<std::int64_t>(), TypeOf<std::int32_t>(), false},
        {TypeOf<BaseRecord>(), nullptr, false},
    };
    for (const Case& c : cases) {
        // One case has no source type, so the trace label needs its own text for null.
        SCOPED_TRACE(c.target->FullName().ToUtf8() + " <- " + (c.source ? c.source->FullName().ToUtf8() : "null"));
        EXPECT_EQ(c.target->IsAssignableFrom(c.source), c.assignable);
    }
    EXPECT_TRUE(TypeOf<ReshapedRecord>()->IsSubclassOf(TypeOf<BaseRecord>()));
    // Subclassing is strict: a type is not a subclass of itself, whereas assignability would
    // accept it.
    EXPECT_FALSE(TypeOf<BaseRecord>()->IsSubclassOf(TypeOf<BaseRecord>()));
}

TEST(TypeTest, FieldLookupsHonourFlagsAndVisibility) {
    struct Case {
        BindingFlags flags;
        std::vector<std::string> expected;
    };
    // A lookup needs at least one of Instance or Static and at least one of Public or NonPublic;
    // with either pair missing the result is empty. Own fields come first, then inherited ones.
    // Protected and internal base fields are included, so shared appears twice, but private base
    // fields such as _title are left out, as is the base's static baseCount.
    const Case cases[] = {
        {BindingFlags::Instance | BindingFlags::Public | BindingFlags::DeclaredOnly,
         {"name@ItemRecord", "weight@ItemRecord", "enabled@ItemRecord", "color@ItemRecord", "drops@ItemRecord",
          "extra@ItemRecord", "at@ItemRecord"}},
        {BindingFlags::Static | BindingFlags::Public, {"category@ItemRecord"}},
        {BindingFlags::Instance | BindingFlags::NonPublic,
         {"_stock@ItemRecord", "shared@ItemRecord", "_hp@ItemRecord", "_secret@ItemRecord", "label@BaseRecord",
          "shared@BaseRecord"}},
        {BindingFlags::Instance | BindingFlags::Static | BindingFlags::Public,
         {"name@ItemRecord", "weight@ItemRecord", "enabled@ItemRecord", "color@ItemRecord", "drops@ItemRecord",
          "extra@ItemRecord", "at@ItemRecord", "category@ItemRecord", "id@BaseRecord"}},
        {BindingFlags::Public | BindingFlags::NonPublic, {}},
        {BindingFlags::Instance | BindingFlags::Static, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_EQ(Names(TypeOf<ItemRecord>()->GetFields(c.flags)), c.expected);
    }

    const Core::Type* item = TypeOf<ItemRecord>();
    EXPECT_EQ(item->GetField(u"label", kAll)->DeclaringType(), TypeOf<BaseRecord>());
    // Both classes declare shared; a lookup by name settles on the most derived one instead of
    // reporting ambiguity.
    EXPECT_EQ(item->GetField(u"shared", kAll)->DeclaringType(), item);
    EXPECT_EQ(item->GetField(u"_secret", kAll)->DeclaringType(), item);
    // Private in the base, hence invisible from the derived type even with NonPublic set. The same
    // name is described on BaseRecord.
    EXPECT_EQ(item->GetField(u"_title", kAll), nullptr);
    EXPECT_EQ(item->GetField(u"baseCount", kAll), nullptr);
    // Names are case-sensitive: the field is called name.
    EXPECT_EQ(item->GetField(u"Name", kAll), nullptr);
    EXPECT_NE(TypeOf<BaseRecord>()->GetField(u"baseCount", kAll), nullptr);
    EXPECT_EQ(item->GetField(u"label", kAll | BindingFlags::DeclaredOnly), nullptr);
}

TEST(TypeTest, PropertiesAndOtherMembers) {
    const Core::Type* item = TypeOf<ItemRecord>();
    // An overridden property is listed once per declaring class, so Title appears twice here,
    // while the lookup by name below returns only the override.
    EXPECT_EQ(Names(item->GetProperties(kAll)),
              (std::vector<std::string>{"Key@ItemRecord", "Title@ItemRecord", "Level@ItemRecord", "Title@BaseRecord"}));
    EXPECT_EQ(item->GetProperty(u"Title", kAll)->DeclaringType(), item);
    // Static base properties are not reached through a derived type, just like static fields.
    EXPECT_EQ(item->GetProperty(u"Version", kAll), nullptr);
    EXPECT_TRUE(TypeOf<BaseRecord>()->GetProperty(u"Version", kAll)->IsStatic());
    EXPECT_FALSE(item->GetProperty(u"Level", kAll)->CanWrite());
    // The two Level properties differ in type, String against Int32, so neither counts as an
    // override of the other and the lookup by name throws. Title, with equal types at both levels,
    // resolves without trouble. DeclaredOnly removes the conflict.
    EXPECT_THROW(TypeOf<ReshapedRecord>()->GetProperty(u"Level", kAll), Core::AmbiguousMatchException);
    EXPECT_EQ(TypeOf<ReshapedRecord>()->GetProperty(u"Level", kAll | BindingFlags::DeclaredOnly)->PropertyType(),
              TypeOf<Core::String>());

    // Members come by kind (methods, properties, fields), each kind own ones first, then inherited ones.
    EXPECT_EQ(Names(item->GetMembers(BindingFlags::Instance | BindingFlags::Public)),
              (std::vector<std::string>{"Recalculate@ItemRecord", "Key@ItemRecord", "Title@ItemRecord",
                                        "Level@ItemRecord", "Title@BaseRecord", "name@ItemRecord", "weight@ItemRecord",
                                        "enabled@ItemRecord", "color@ItemRecord", "drops@ItemRecord",
                                        "extra@ItemRecord", "at@ItemRecord", "id@BaseRecord"}));

    // Returns a list, since several members may share a name.
    const auto recalculate = item->GetMember(u"Recalculate", kAll);
    ASSERT_EQ(recalculate.size(), 1u);
    EXPECT_EQ(recalculate[0]->MemberType(), Core::MemberKind::Method);
}

TEST(TypeTest, FieldsAndPropertiesReadAndWriteThroughObject) {
    auto record = Core::New<ItemRecord>();
    // Holds the same object as record, so what is written through descriptors can be checked on
    // the C++ fields afterwards.
    const Core::Object instance = record;
    const Core::Type* item = TypeOf<ItemRecord>();
    auto drops = Core::New<Core::List<std::int32_t>>();
    struct Case {
        const char16_t* name;
        Core::Object value;
    };
    // Values must have the exact field type: 42 is a 32-bit integer and 2.5 a double. The table
    // also covers a private field, an untyped field that takes a text, and a static one, for which
    // the instance passed plays no part.
    const Case cases[] = {
        {u"id", 42},
        {u"name", Core::String(u"剑")},
        {u"weight", 2.5},
        {u"enabled", true},
        {u"color", Color::Blue},
        {u"drops", drops},
        {u"extra", Core::String(u"any")},
        {u"at", Point{3, 4}},
        {u"_hp", 90},
        {u"category", Core::String(u"weapons")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Core::String(c.name).ToUtf8());
        const Core::FieldInfo* field = item->GetField(c.name, kAll);
        ASSERT_NE(field, nullptr);
        field->SetValue(instance, c.value);
        // Compares boxed contents: for the Point case, what is read back equals the value that
        // went in.
        EXPECT_EQ(field->GetValue(instance), c.value);
    }
    EXPECT_EQ(record->id, 42);
    EXPECT_EQ(record->drops, drops);
    EXPECT_EQ(record->at, (Point{3, 4}));
    // The 90 written into the private _hp above shows through the getter as 90 / 10 = 9.
    EXPECT_EQ(record->Level(), 9);
    EXPECT_EQ(ItemRecord::category, u"weapons");

    item->GetProperty(u"Title", kAll)->SetValue(instance, Core::String(u"Blade"));
    EXPECT_EQ(record->Title(), u"Blade");
    EXPECT_EQ(item->GetProperty(u"Level", kAll)->GetValue(instance).As<std::int32_t>(), 9);
    // A static property is read with an empty target.
    EXPECT_EQ(TypeOf<BaseRecord>()->GetProperty(u"Version", kAll)->GetValue({}).As<std::int32_t>(), 3);

    // An absent value stores the default of a value-type field and null into a reference field.
    item->GetField(u"id", kAll)->SetValue(instance, {});
    item->GetField(u"drops", kAll)->SetValue(instance, {});
    EXPECT_EQ(record->id, 0);
    EXPECT_EQ(record->drops, nullptr);

    // A value type's fields are set inside its box.
    const Core::Object point = Point{1, 2};
    // The const handle does not protect the boxed value: y goes from 2 to 7 in place and x keeps
    // its 1. Without flags the lookup still finds a public instance field.
    TypeOf<Point>()->GetField(u"y")->SetValue(point, 7);
    EXPECT_EQ(point.As<Point>(), (Point{1, 7}));
}

TEST(TypeTest, SetFailuresHaveTheirKinds) {
    const Core::Type* item = TypeOf<ItemRecord>();
    const Core::Object record = Core::New<ItemRecord>();
    const Core::Object other = Core::New<NeedsArgument>(1);
    const Core::FieldInfo* id = item->GetField(u"id", kAll);
    // No conversion takes place on assignment: the text 42 is not parsed, and a 64-bit 42 is not
    // narrowed although it would fit.
    EXPECT_THROW(id->SetValue(record, Core::String(u"42")), Core::InvalidCastException);
    EXPECT_THROW(id->SetValue(record, std::int64_t{42}), Core::InvalidCastException);
    // A missing target and a target of an unrelated class are reported as different kinds of
    // exception.
    EXPECT_THROW(id->SetValue({}, 1), Core::TargetException);
    EXPECT_THROW(id->SetValue(other, 1), Core::ArgumentException);
    // Level was described without a setter, so writing it is an argument error rather than a cast
    // error.
    EXPECT_THROW(item->GetProperty(u"Level", kAll)->SetValue(record, 1), Core::ArgumentException);
    // Lists over different element types are unrelated, even when empty.
    EXPECT_THROW(item->GetField(u"drops", kAll)->SetValue(record, Core::New<Core::List<double>>()),
                 Core::InvalidCastException);
}

TEST(TypeTest, MarkersWithAndWithoutInheritedOnes) {
    const Core::Type* mark = TypeOf<MarkAttribute>();
    const Core::Type* item = TypeOf<ItemRecord>();
    constexpr BindingFlags flags = BindingFlags::Instance | BindingFlags::Public;

    EXPECT_TRUE(item->IsDefined(TypeOf<OtherAttribute>(), false));
    // The flag decides whether base types are searched: the only MarkAttribute at class level sits
    // on BaseRecord.
    EXPECT_FALSE(item->IsDefined(mark, false));
    EXPECT_TRUE(item->IsDefined(mark, true));

    const Core::PropertyInfo* title = item->GetProperty(u"Title", flags);
    EXPECT_TRUE(title->GetCustomAttributes(mark, false).empty());
    // Follows the overridden property into BaseRecord and matches by assignability, so asking for
    // MarkAttribute returns the SpecialMarkAttribute with tag 20.
    const auto inherited = title->GetCustomAttributes(mark, true);
    ASSERT_EQ(inherited.size(), 1u);
    EXPECT_EQ(inherited[0]->GetType(), TypeOf<SpecialMarkAttribute>());
    EXPECT_EQ(title->GetCustomAttribute<MarkAttribute>(true)->tag, 20);
    EXPECT_EQ(title->GetCustomAttribute<SpecialMarkAttribute>(false), nullptr);
    // One marker of its own, OtherAttribute, plus the one inherited from the base property.
    EXPECT_EQ(title->GetCustomAttributes(true).size(), 2u);

    EXPECT_EQ(item->GetField(u"name", flags)->GetCustomAttribute<MarkAttribute>()->tag, 11);
    // The field is declared in BaseRecord, so its tag of 10 arrives with the field itself and no
    // search through bases is needed.
    EXPECT_EQ(item->GetField(u"id", flags)->GetCustomAttribute<MarkAttribute>()->tag, 10);
    // Markers on a class do not spread to its fields.
    EXPECT_FALSE(item->GetField(u"weight", flags)->IsDefined(mark, true));
    EXPECT_TRUE(TypeOf<Access>()->IsFlagsEnum());
    EXPECT_FALSE(TypeOf<Color>()->IsFlagsEnum());
}

TEST(TypeTest, InstanceCreation) {
    const Core::Object made = TypeOf<ItemRecord>()->CreateInstance();
    EXPECT_EQ(made.GetType(), TypeOf<ItemRecord>());
    EXPECT_NE(made.AsRef<ItemRecord>(), nullptr);
    EXPECT_EQ(TypeOf<std::int32_t>()->CreateInstance(), Core::Object(0));
    // Creation gives the zero value, which is not a named member of Color.
    EXPECT_EQ(TypeOf<Color>()->CreateInstance().ToInt64Bits(), 0);
    EXPECT_EQ(TypeOf<Point>()->CreateInstance().As<Point>(), Point{});
    EXPECT_EQ(TypeOf<Core::List<Core::String>>()->CreateInstance().AsRef<Core::IList>()->Count(), 0);
    // Arrays have a creation call of their own because they need a length; the elements start at
    // zero.
    const auto ids = TypeOf<Core::Array<std::int32_t>>()->CreateArrayInstance(3).AsRef<Core::Array<std::int32_t>>();
    ASSERT_NE(ids, nullptr);
    EXPECT_EQ(ids->Items(), (std::vector<std::int32_t>{0, 0, 0}));
    // A negative length is an overflow, while asking a type that is not an array is unsupported.
    EXPECT_THROW(TypeOf<Core::Array<std::int32_t>>()->CreateArrayInstance(-1), Core::OverflowException);
    EXPECT_THROW(TypeOf<Core::List<std::int32_t>>()->CreateArrayInstance(1), Core::NotSupportedException);
    // Three ways to lack a default constructor: one that needs an argument, an interface, and the
    // text type. HasDefaultConstructor answers beforehand what CreateInstance would throw on.
    for (const Core::Type* none : {TypeOf<NeedsArgument>(), TypeOf<IKeyed>(), TypeOf<Core::String>()}) {
        SCOPED_TRACE(none->FullName().ToUtf8());
        EXPECT_FALSE(none->HasDefaultConstructor());
        EXPECT_THROW(none->CreateInstance(), Core::MissingMethodException);
    }
}

TEST(TypeTest, EnumerationDescriptors) {
    const Core::Type* color = TypeOf<Color>();
    // Members keep the order in which they were described, so index 2 is Blue with its value of 4.
    ASSERT_EQ(color->GetEnumMembers().size(), 3u);
    EXPECT_EQ(color->GetEnumMembers()[2].name, u"Blue");
    EXPECT_EQ(color->GetEnumMembers()[2].value, 4);
    EXPECT_EQ(color->GetEnumUnderlyingType(), TypeOf<std::uint8_t>());
    // An enumeration reports the code of its underlying type, here an unsigned byte.
    EXPECT_EQ(color->GetTypeCode(), Core::TypeCode::Byte);
    EXPECT_TRUE(color->IsValueType());
    EXPECT_THROW(TypeOf<std::int32_t>()->GetEnumUnderlyingType(), Core::ArgumentException);
}

TEST(TypeTest, GenericInstancesRegisterOnTheirElementType) {
    const Core::Type* list = TypeOf<Core::List<Core::Ref<ItemRecord>>>();
    const Core::Type* definition = list->GetGenericTypeDefinition();
    EXPECT_TRUE(definition->IsGenericTypeDefinition());
    EXPECT_EQ(definition->FullName().ToUtf8(), "Core.List`1");
    EXPECT_EQ(definition->GenericArity(), 1);
    ASSERT_EQ(list->GetGenericArguments().size(), 1u);
    EXPECT_EQ(list->GetGenericArguments()[0], TypeOf<ItemRecord>());
    // Closing the definition over the same argument returns the existing descriptor, not an equal
    // second one.
    EXPECT_EQ(definition->MakeGenericType({TypeOf<ItemRecord>()}), list);

    const Core::Type* dict = TypeOf<Core::Dictionary<std::int32_t, Core::Ref<ItemRecord>>>();
    EXPECT_EQ(dict->GetGenericTypeDefinition()->MakeGenericType({TypeOf<std::int32_t>(), TypeOf<ItemRecord>()}), dict);
    EXPECT_EQ(TypeOf<Core::Array<Core::Ref<ItemRecord>>>(), TypeOf<ItemRecord>()->MakeArrayType());
    EXPECT_EQ(TypeOf<Core::Array<Core::Ref<ItemRecord>>>()->GetElementType(), TypeOf<ItemRecord>());
    // Arrays stay outside the generic machinery: they have an element type but no generic
    // arguments. IdList is not generic either, although its base is.
    EXPECT_FALSE(TypeOf<Core::Array<Core::Ref<ItemRecord>>>()->IsGenericType());
    EXPECT_FALSE(TypeOf<IdList>()->IsGenericType());

    // Only combinations instantiated in C++ can be found. Using a List or Array of NeedsArgument
    // anywhere in this program would register it and break these two expectations.
    EXPECT_THROW(definition->MakeGenericType({TypeOf<NeedsArgument>()}), Core::NotSupportedException);
    EXPECT_THROW(TypeOf<NeedsArgument>()->MakeArrayType(), Core::NotSupportedException);
    // A wrong number of arguments, an already closed type and a non-generic type fail in different
    // ways from an unregistered combination.
    EXPECT_THROW(definition->MakeGenericType({TypeOf<std::int32_t>(), TypeOf<std::int32_t>()}),
                 Core::ArgumentException);
    EXPECT_THROW(list->MakeGenericType({TypeOf<std::int32_t>()}), Core::InvalidOperationException);
    EXPECT_THROW(TypeOf<ItemRecord>()->GetGenericTypeDefinition(), Core::InvalidOperationException);
}

TEST(TypeTest, InstantiatedCollectionsAreFoundFromTheirElementTypeBeforeFirstUse) {
    const Core::Type* facet = TypeOf<Found::Facet>();
    const Core::Type* cut = TypeOf<Found::Cut>();
    // Finds the open definition by name and closes it over the arguments, without naming the C++
    // collection type.
    const auto over = [](const char16_t* definition, std::initializer_list<const Core::Type*> arguments) {
        return Core::Type::GetType(definition)->MakeGenericType(arguments);
    };
    // These lookups must stay ahead of the TypeOf comparisons below. Asking for the C++ type first
    // could create the descriptor, and the test would no longer show that instantiation alone is
    // enough.
    const Core::Type* list = over(u"Core.List`1", {facet});
    const Core::Type* dict = over(u"Core.Dictionary`2", {facet, TypeOf<std::int32_t>()});
    const Core::Type* sorted = over(u"Core.SortedDictionary`2", {facet, TypeOf<std::int32_t>()});
    const Core::Type* view = over(u"Core.IReadOnlyList`1", {cut});
    const Core::Type* array = facet->MakeArrayType();
    EXPECT_EQ(list, TypeOf<Core::List<Found::Facet>>());
    EXPECT_EQ(dict, (TypeOf<Core::Dictionary<Found::Facet, std::int32_t>>()));
    EXPECT_EQ(sorted, (TypeOf<Core::SortedDictionary<Found::Facet, std::int32_t>>()));
    EXPECT_EQ(view, TypeOf<Core::IReadOnlyList<Found::Cut>>());
    EXPECT_EQ(array, TypeOf<Core::Array<Found::Facet>>());
    // Nobody instantiates this interface by name for Facet; it comes along with the collections
    // that implement it.
    EXPECT_EQ(over(u"Core.IReadOnlyList`1", {facet}), TypeOf<Core::IReadOnlyList<Found::Facet>>());
    // Cut has a read-only view but no List, so the definition exists and the combination does not.
    EXPECT_THROW(over(u"Core.List`1", {cut}), Core::NotSupportedException);
}

}  // namespace
