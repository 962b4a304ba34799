/*
 * Exercises the reflection helpers of Tolvane::Reflect against a small set of described classes.
 * Each fixture type registers its names, base and members in its Describe function, and lookups
 * see those registered names and their order, not the C++ identifiers. The tests then ask for
 * types, fields, properties, attributes and assemblies and compare the answers with tables of
 * cases. Assemblies defined by one test and the static field sDerived live for the whole process,
 * so assembly names must stay distinct and a test must set shared state before reading it.
 */
#include "tolvane/Reflect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/Array.h"
#include "platform/base/Assembly.h"
#include "platform/base/Attribute.h"
#include "platform/base/Dictionary.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IDictionary.h"
#include "platform/base/IList.h"
#include "platform/base/List.h"
#include "platform/base/SortedDictionary.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/MultiDictionary.h"

namespace ReflectFixture {

class MarkAttribute : public Core::Attribute {
    TOLVANE_CLASS(MarkAttribute)
};
// Derives from MarkAttribute so that a search for the base attribute can be answered by an
// instance of the derived one, while the reverse search must find nothing.
class SubMarkAttribute : public MarkAttribute {
    TOLVANE_CLASS(SubMarkAttribute)
};

// Carries one field for each access level plus a static one, because inherited members are treated
// differently by access. The string _name backs the Name property but is not described, so it
// never shows up in the field lists.
class Base : public Core::RefObject {
    TOLVANE_CLASS(Base)
public:
    std::int32_t pub = 0;
    static inline std::int32_t sBase = 0;
    virtual Core::String Name() const { return _name; }
    virtual void SetName(Core::String name) { _name = std::move(name); }

protected:
    std::int32_t prot = 0;

private:
    std::int32_t priv = 0;
    Core::String _name;
};

class Derived : public Base {
    TOLVANE_CLASS(Derived)
public:
    std::int32_t count = 0;
    double ratio = 0;
    Core::String text;
    Core::Ref<Base> link;
    Core::Ref<Core::List<std::int32_t>> ids;
    // Described under the name "Both", the same name as the property below, so one name stands for
    // a field and a property at once.
    std::int32_t both = 0;
    static inline Core::String sDerived;
    Core::String Name() const override { return Base::Name(); }
    void SetName(Core::String name) override { Base::SetName(std::move(name)); }
    // The factor of ten shows which of the two "Both" members was written: setting 70 through the
    // property leaves 7 in the field, while a direct field write would leave 70. The division
    // drops remainders, so 75 would read back as 70.
    std::int32_t Both() const { return both * 10; }
    void SetBoth(std::int32_t v) { both = v / 10; }
    // Described without a setter, which gives the tests a property that cannot be written.
    std::int32_t Fixed() const { return 1; }

private:
    std::int32_t own = 0;
};

class Other : public Base {
    TOLVANE_CLASS(Other)
};

// Re-declares "Name" with another type.
class Shadow : public Derived {
    TOLVANE_CLASS(Shadow)
public:
    // Registered as "Name" with an integer result, while the inherited "Name" is a string.
    std::int32_t Name2() const { return 0; }
};

// Described only by the test that watches the type lists change.
struct Late {
    TOLVANE_TYPE(Late)
};

// A plain class over a generic list: it counts as a list, yet has no generic arguments of its own.
class Ids : public Core::List<std::int32_t> {
    TOLVANE_CLASS(Ids)
};

void MarkAttribute::Describe(Core::TypeBuilder<MarkAttribute>& t) {
    t.Namespace("ReflectFixture").Base<Core::Attribute>();
}
void SubMarkAttribute::Describe(Core::TypeBuilder<SubMarkAttribute>& t) {
    t.Namespace("ReflectFixture").Base<MarkAttribute>();
}
// The order of these calls is the order in which GetFields reports the fields, so moving one
// breaks the expected lists. The attribute sits on the Name property here and not on the override
// in Derived, which lets a test tell a direct search from an inherited one.
void Base::Describe(Core::TypeBuilder<Base>& t) {
    t.Namespace("ReflectFixture")
        .Field("pub", &Base::pub)
        .Field("sBase", &Base::sBase)
        .Field("prot", &Base::prot, Core::Access::Protected)
        .Field("priv", &Base::priv, Core::Access::Private)
        .Property("Name", &Base::Name, &Base::SetName, SubMarkAttribute());
}
// "Refresh" is registered as a method, so data member lookups must pass it over. As in Base, the
// field order is part of what the tests compare.
void Derived::Describe(Core::TypeBuilder<Derived>& t) {
    t.Namespace("ReflectFixture")
        .Base<Base>()
        .Field("count", &Derived::count, MarkAttribute())
        .Field("ratio", &Derived::ratio)
        .Field("text", &Derived::text)
        .Field("link", &Derived::link)
        .Field("ids", &Derived::ids)
        .Field("Both", &Derived::both)
        .Field("sDerived", &Derived::sDerived)
        .Field("own", &Derived::own, Core::Access::Private)
        .Property("Name", &Derived::Name, &Derived::SetName)
        .Property("Both", &Derived::Both, &Derived::SetBoth)
        .Property("Fixed", &Derived::Fixed)
        .Member("Refresh", Core::MemberKind::Method, false);
}
void Other::Describe(Core::TypeBuilder<Other>& t) { t.Namespace("ReflectFixture").Base<Base>(); }
void Shadow::Describe(Core::TypeBuilder<Shadow>& t) {
    t.Namespace("ReflectFixture").Base<Derived>().Property("Name", &Shadow::Name2);
}
void Late::Describe(Core::TypeBuilder<Late>& t) { t.Namespace("ReflectFixture"); }
void Ids::Describe(Core::TypeBuilder<Ids>& t) { t.Namespace("ReflectFixture").Base<Core::List<std::int32_t>>(); }

}  // namespace ReflectFixture

namespace {

using Core::BindingFlags;
using Core::Object;
using Core::String;
using Core::Type;
using Core::TypeOf;
using Tolvane::Reflect;
using namespace ReflectFixture;

// Keeps the order of the list, so a comparison of the result also checks the order of the fields.
std::vector<std::string> Names(const Core::List<const Core::FieldInfo*>& fields) {
    std::vector<std::string> names;
    for (const Core::FieldInfo* f : fields)
        names.push_back(f->Name().ToUtf8());
    return names;
}

// Makes one complete pass over the sequence. The sequences are lazy, so collecting the same one
// twice can give different results if types were described in between.
std::vector<const Type*> Collect(const Core::Ref<Core::IEnumerable<const Type*>>& sequence) {
    std::vector<const Type*> all;
    for (const Type* t : *sequence)
        all.push_back(t);
    return all;
}

bool Contains(const std::vector<const Type*>& types, const Type* type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

TEST(ReflectTest, ListAndDictionaryTests) {
    struct Case {
        const Type* type;
        bool list;
        bool dictionary;
    };
    // Read-only and enumerable interfaces are not lists, a dictionary is never reported as a list,
    // and a null type answers false to both questions instead of raising.
    const Case cases[] = {
        {TypeOf<Core::Array<std::int32_t>>(), true, false},
        {TypeOf<Core::List<String>>(), true, false},
        {TypeOf<Core::IList>(), true, false},
        {TypeOf<Ids>(), true, false},
        {TypeOf<Core::IReadOnlyList<std::int32_t>>(), false, false},
        {TypeOf<Core::IEnumerable<std::int32_t>>(), false, false},
        {TypeOf<Core::Dictionary<String, std::int32_t>>(), false, true},
        {TypeOf<Core::SortedDictionary<std::int32_t, double>>(), false, true},
        {TypeOf<Core::IDictionary>(), false, true},
        {TypeOf<Tolvane::MultiDictionary<String, std::int32_t>>(), false, true},
        {TypeOf<String>(), false, false},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        // The last row has a null type, so its name must not be read.
        SCOPED_TRACE(c.type ? c.type->FullName().ToUtf8() : "null");
        EXPECT_EQ(Reflect::IsList(c.type), c.list);
        EXPECT_EQ(Reflect::IsDictionary(c.type), c.dictionary);
    }
}

TEST(ReflectTest, GenericArguments) {
    const Type* list = TypeOf<Core::List<String>>();
    const Type* dict = TypeOf<Core::Dictionary<std::int32_t, Core::Ref<Base>>>();
    struct Case {
        const Type* type;
        std::int32_t index;
        const Type* expected;
    };
    // An index past the last argument gives null, as do types without arguments of their own, such
    // as Ids, and the open definition of a generic type. A Ref argument is reported as the class
    // it refers to, so index 1 of the dictionary is Base.
    const Case cases[] = {
        {list, 0, TypeOf<String>()},
        {list, 1, nullptr},
        {dict, 1, TypeOf<Base>()},
        {dict, 2, nullptr},
        {TypeOf<Ids>(), 0, nullptr},
        {TypeOf<Core::Array<double>>(), 0, nullptr},
        {TypeOf<std::int32_t>(), -1, nullptr},
        {list->GetGenericTypeDefinition(), 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type->FullName().ToUtf8() + " @" + std::to_string(c.index));
        EXPECT_EQ(Reflect::GetGenericArgAt(c.type, c.index), c.expected);
    }
    EXPECT_EQ(Reflect::GetGenericArg0(dict), TypeOf<std::int32_t>());
    EXPECT_EQ(Reflect::GetGenericArg1(dict), TypeOf<Base>());
    EXPECT_EQ(Reflect::GetGenericArg2(dict), nullptr);
    // A negative index raises on a type that has arguments, whereas the table above expects null
    // for -1 on a plain integer type.
    EXPECT_THROW(Reflect::GetGenericArgAt(list, -1), Core::IndexOutOfRangeException);
    EXPECT_THROW(Reflect::GetGenericArg0(nullptr), Core::NullReferenceException);
}

TEST(ReflectTest, GetFieldsWalksTowardsTheRoot) {
    constexpr BindingFlags all = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
    Core::Ref<Core::List<const Core::FieldInfo*>> fields;
    // The list starts out null and the call creates it. Derived's own fields come first, then
    // those of Base, including its private one, which GetDataMember does not find through Derived.
    Reflect::GetFields(TypeOf<Derived>(), all, true, fields);
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(Names(*fields), (std::vector<std::string>{"count", "ratio", "text", "link", "ids", "Both", "own", "pub",
                                                        "prot", "priv"}));

    // The filled list is passed again and keeps its ten entries, so the new field lands at index
    // 10. Only sDerived is added; the static sBase of Base is not.
    Reflect::GetFields(TypeOf<Derived>(), BindingFlags::Static | BindingFlags::Public, false, fields);
    EXPECT_EQ(fields->Count(), 11);
    EXPECT_EQ((*fields)[10]->Name(), u"sDerived");

    Core::Ref<Core::List<const Core::FieldInfo*>> filtered;
    // The predicate keeps only the 32-bit integer fields; ratio, text, link and ids drop out and
    // the rest stay in their order.
    Reflect::GetFields(TypeOf<Derived>(), all, true, filtered,
                       [](const Core::FieldInfo* f) { return f->FieldType() == TypeOf<std::int32_t>(); });
    EXPECT_EQ(Names(*filtered), (std::vector<std::string>{"count", "Both", "own", "pub", "prot", "priv"}));

    Core::Ref<Core::List<const Core::FieldInfo*>> made;
    // The list is created before the null type raises, so the caller is left with an empty list
    // and not a null one.
    EXPECT_THROW(Reflect::GetFields(nullptr, all, true, made), Core::NullReferenceException);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Count(), 0);
}

TEST(ReflectTest, DataMemberLookup) {
    const Type* derived = TypeOf<Derived>();
    struct Case {
        const char16_t* name;
        bool isStatic;
        Core::MemberKind kind;
        const Type* declaring;
    };
    // "Both" must resolve to the property although a field has the same name. A protected field of
    // the base class is found and still names Base as its declaring type.
    const Case found[] = {
        {u"Both", false, Core::MemberKind::Property, derived},     {u"count", false, Core::MemberKind::Field, derived},
        {u"prot", false, Core::MemberKind::Field, TypeOf<Base>()}, {u"own", false, Core::MemberKind::Field, derived},
        {u"sDerived", true, Core::MemberKind::Field, derived},
    };
    for (const Case& c : found) {
        SCOPED_TRACE(String(c.name).ToUtf8());
        const Core::MemberInfo* member = Reflect::GetDataMember(derived, String(c.name), c.isStatic);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->MemberType(), c.kind);
        EXPECT_EQ(member->DeclaringType(), c.declaring);
    }
    // Each name is tried as instance and as static. Private and static members of the base are not
    // reached, names are matched exactly with regard to case and spaces, and a method is no data
    // member.
    for (const char16_t* missing : {u"priv", u"sBase", u"count ", u"COUNT", u"Refresh"}) {
        SCOPED_TRACE(String(missing).ToUtf8());
        EXPECT_EQ(Reflect::GetDataMember(derived, String(missing), false), nullptr);
        EXPECT_EQ(Reflect::GetDataMember(derived, String(missing), true), nullptr);
    }
    EXPECT_EQ(Reflect::GetDataMember(nullptr, String(u"count"), false), nullptr);
    EXPECT_EQ(Reflect::GetDataMember(derived, String(), false), nullptr);
    // The two "Name" properties differ in type, so neither hides the other and the lookup cannot
    // choose. Derived re-declares Base's "Name" with the same type, and there the lookup succeeds.
    EXPECT_THROW(Reflect::GetDataMember(TypeOf<Shadow>(), String(u"Name"), false), Core::AmbiguousMatchException);

    auto names =
        Core::New<Core::Array<String>>(std::initializer_list<String>{String(u"ratio"), String(), String(u"x")});
    // The result has one slot per requested name, in the same order, with null where nothing was
    // found. Positions in the two arrays can therefore be matched up.
    const auto members = Reflect::GetDataMemebers(derived, names, false);
    ASSERT_EQ(members->Length(), 3);
    EXPECT_EQ((*members)[0]->Name(), u"ratio");
    EXPECT_EQ((*members)[1], nullptr);
    EXPECT_EQ((*members)[2], nullptr);
    // Through the non-generic view, the entries of names not found are absent values too.
    const Core::IList& view = *members;
    EXPECT_TRUE(view[1].IsNull());
    // Slots 1 and 2 are both absent, and the search returns the first of them.
    EXPECT_EQ(view.IndexOf(Object()), 1);
    // A null type or a null name array yields null, not an empty array.
    EXPECT_EQ(Reflect::GetDataMemebers(derived, nullptr, false), nullptr);
    EXPECT_EQ(Reflect::GetDataMemebers(nullptr, names, false), nullptr);
}

TEST(ReflectTest, SetValueConvertsToTheMemberType) {
    auto record = Core::New<Derived>();
    // The Object refers to the same record, so values set through it can be read back from record.
    const Object instance = record;
    const Type* derived = TypeOf<Derived>();
    Reflect::SetValue(derived, String(u"count"), String(u"42"), instance);
    Reflect::SetValue(derived, String(u"ratio"), 3, instance);
    Reflect::SetValue(derived, String(u"text"), 5, instance);
    // The text becomes 70 and goes through the property setter, which stores 7; had the field been
    // chosen, it would hold 70.
    Reflect::SetValue(derived, String(u"Both"), String(u"70"), instance);
    Reflect::SetValue(derived, String(u"Name"), String(u"hero"), instance);
    EXPECT_EQ(record->count, 42);
    EXPECT_EQ(record->ratio, 3.0);
    EXPECT_EQ(record->text, u"5");
    EXPECT_EQ(record->both, 7);
    EXPECT_EQ(record->Name(), u"hero");

    auto base = Core::New<Base>();
    Reflect::SetValue(derived, String(u"link"), base, instance);
    EXPECT_EQ(record->link, base);
    // An absent value clears a reference member, but the same value is refused for the integer
    // field in the table below.
    Reflect::SetValue(derived, String(u"link"), Object(), instance);
    EXPECT_EQ(record->link, nullptr);

    struct Failure {
        const char16_t* name;
        Object value;
        const char* kind;
    };
    // Other is refused for link even though it derives from Base, so being a subclass is not
    // enough here. The number 99999999999 is well-formed but exceeds 2147483647, which is why it
    // overflows instead of being a format error.
    const Failure failures[] = {
        {u"link", Core::New<Other>(), "Core::InvalidCastException"},
        {u"count", Object(), "Core::InvalidCastException"},
        {u"count", String(u"forty"), "Core::FormatException"},
        {u"count", String(u"99999999999"), "Core::OverflowException"},
        {u"Fixed", 1, "Core::ArgumentException"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(String(f.name).ToUtf8() + " <- " + f.kind);
        try {
            Reflect::SetValue(derived, String(f.name), f.value, instance);
            ADD_FAILURE() << "no failure";
        } catch (const Core::Exception& e) {
            EXPECT_EQ(e.KindName(), f.kind);
        }
    }
    // A value of exactly the member's type is stored as it is, whatever its kind.
    const Object ids = Core::New<Core::List<std::int32_t>>();
    Reflect::SetValue(derived, String(u"ids"), ids, instance);
    EXPECT_EQ(Object(record->ids), ids);
}

TEST(ReflectTest, SetValueChoosesStaticOrInstanceMembers) {
    auto record = Core::New<Derived>();
    const Type* derived = TypeOf<Derived>();
    // An absent instance selects static members, and a present one selects instance members.
    Reflect::SetValue(derived, String(u"sDerived"), String(u"static"), Object());
    EXPECT_EQ(Derived::sDerived, u"static");
    Reflect::SetValue(derived, String(u"sDerived"), String(u"ignored"), record);  // no instance member of that name
    Reflect::SetValue(derived, String(u"count"), 5, Object());                    // no static member of that name
    // An unknown name, a null type, a default name, a null member and a method member are all
    // ignored without raising, and the checks below confirm that nothing was written.
    Reflect::SetValue(derived, String(u"nowhere"), 5, record);
    Reflect::SetValue(nullptr, String(u"count"), 5, record);
    Reflect::SetValue(derived, String(), 5, record);
    Reflect::SetValue(nullptr, 5, record);
    Reflect::SetValue(derived->GetMember(u"Refresh")[0], 5, record);
    EXPECT_EQ(Derived::sDerived, u"static");
    EXPECT_EQ(record->count, 0);
}

TEST(ReflectTest, FirstAttribute) {
    const Core::MemberInfo* name = Reflect::GetDataMember(TypeOf<Derived>(), String(u"Name"), false);
    // The override in Derived carries no attribute itself; only the inherited search reaches the
    // one on Base's property.
    EXPECT_EQ(Reflect::GetFirstAttribute<MarkAttribute>(name, false), nullptr);
    const auto inherited = Reflect::GetFirstAttribute<MarkAttribute>(name, true);
    ASSERT_NE(inherited, nullptr);
    // The search for MarkAttribute returns the stored SubMarkAttribute with its own type intact.
    EXPECT_EQ(inherited->GetType(), TypeOf<SubMarkAttribute>());
    const Core::MemberInfo* count = Reflect::GetDataMember(TypeOf<Derived>(), String(u"count"), false);
    EXPECT_NE(Reflect::GetFirstAttribute<MarkAttribute>(count, false), nullptr);
    EXPECT_EQ(Reflect::GetFirstAttribute<SubMarkAttribute>(count, true), nullptr);
    EXPECT_THROW(Reflect::GetFirstAttribute<MarkAttribute>(nullptr, true), Core::NullReferenceException);
}

TEST(ReflectTest, SystemAndUserAssemblies) {
    // The comparison is exact, so both the entries and their order must match.
    const std::vector<String> expected{u"corebase",  u"corefacade",      u"Core.",   u"Runtime.",
                                       u"Platform.", u"EnginePackages.", u"Engine.", u"EngineEditor."};
    const auto& list = *Reflect::SystemAssemblyPrefixList;
    EXPECT_EQ(std::vector<String>(list.begin(), list.end()), expected);
    for (const String& prefix : expected) {
        SCOPED_TRACE(prefix.ToUtf8());
        const bool dotted = prefix.EndsWith(u'.');
        EXPECT_EQ(prefix.IndexOf(u'.') < 0, !dotted);
        // Prefixes without a dot also match longer names, so "corebaseSample" is a system assembly
        // just as "Core.Sample" is.
        EXPECT_FALSE(Reflect::IsUserAssembly(&Core::Assembly::Define(prefix + u"Sample")));
        // Without its dot the word no longer matches: "Core" is a user assembly although
        // "Core.Sample" is not.
        if (dotted) {
            const String word = prefix.Substring(0, prefix.Length() - 1);
            EXPECT_TRUE(Reflect::IsUserAssembly(&Core::Assembly::Define(word)));
        }
    }
    for (const auto* assembly : Core::Assembly::GetLoadedAssemblies()) {
        // Picks out loaded assemblies with a dot after the first character. This leaves out the
        // bare words and the "Sample" names that the loop above has defined, as well as the
        // single-word assemblies of other tests.
        const bool platform = assembly->Name() != u"Main" && assembly->Name() != u"ZunTolvane" &&
                              !assembly->Name().EndsWith(u"Sample") && assembly->Name().IndexOf(u'.') > 0;
        if (platform) {
            EXPECT_FALSE(Reflect::IsUserAssembly(assembly)) << assembly->Name().ToUtf8();
        }
    }
    EXPECT_TRUE(Reflect::IsUserAssembly(Core::Assembly::Find(u"ZunTolvane")));
    EXPECT_FALSE(Reflect::IsUserAssembly(Core::Assembly::Find(u"corebase")));
    EXPECT_THROW(Reflect::IsUserAssembly(nullptr), Core::NullReferenceException);
}

TEST(ReflectTest, LoadableTypesSkipTheOnesThatFailed) {
    Core::Assembly& broken = Core::Assembly::Define(u"ReflectBroken").Add<Derived, Other>();
    broken.AddLoadFailure(String(u"ReflectBroken.Gone"), String(u"missing"));
    // The failed entry is skipped and the remaining types keep the order in which they were added.
    EXPECT_EQ(Collect(Reflect::GetLoadableTypes(&broken)),
              (std::vector<const Type*>{TypeOf<Derived>(), TypeOf<Other>()}));
    EXPECT_TRUE(Contains(Collect(Reflect::GetLoadableTypes(Core::Assembly::Find(u"corebase"))), TypeOf<String>()));
    // A cursor that stands on no type raises instead of reading outside its list.
    const auto cursor = Reflect::GetLoadableTypes(&broken)->GetEnumerator();
    // Current is not valid before the first MoveNext, nor after the one that returned false.
    EXPECT_THROW(cursor->Current(), Core::InvalidOperationException);
    while (cursor->MoveNext()) {
    }
    EXPECT_THROW(cursor->Current(), Core::InvalidOperationException);
    // The null assembly raises at the call itself, not when the sequence is first walked.
    EXPECT_THROW(Reflect::GetLoadableTypes(nullptr), Core::NullReferenceException);
}

TEST(ReflectTest, AllTypesIsLazyOverTheAssembliesOfTheCall) {
    // Makes sure Base is described, so that it is listed even when this test runs alone.
    TypeOf<Base>();
    Core::Assembly& partly = Core::Assembly::Define(u"ReflectPartly").Add<Ids>();
    partly.AddLoadFailure(String(u"ReflectPartly.Gone"), String(u"missing"));
    const auto userOnly = Reflect::GetAllTypes();
    const auto everything = Reflect::GetAllTypes(false);
    // Defined after both sequences were made but before either is walked. Shadow must then be
    // missing from the result, because the set of assemblies is fixed at the call.
    Core::Assembly& later = Core::Assembly::Define(u"ReflectLater").Add<Shadow>();
    (void)later;

    const auto user = Collect(userOnly);
    EXPECT_TRUE(Contains(user, TypeOf<Base>()));
    EXPECT_FALSE(Contains(user, TypeOf<Shadow>()));
    EXPECT_FALSE(Contains(user, TypeOf<String>()));
    EXPECT_TRUE(Contains(user, TypeOf<Ids>())) << "the failed type of its assembly is passed over";
    const auto all = Collect(everything);
    EXPECT_TRUE(Contains(all, TypeOf<String>()));
    EXPECT_TRUE(Contains(all, TypeOf<Base>()));
    // The joined sequence keeps the same cursor rule as a single assembly: no current type before
    // the start or after the end.
    const auto cursor = everything->GetEnumerator();
    EXPECT_THROW(cursor->Current(), Core::InvalidOperationException);
    while (cursor->MoveNext()) {
    }
    EXPECT_THROW(cursor->Current(), Core::InvalidOperationException);

    // Listing runs again on each pass: a type described since then shows up in its assembly.
    const Type* late = TypeOf<Late>();
    // The earlier pass ended before Late was described, so its result lacks the type while a new
    // pass over the same sequence finds it. This holds only if nothing else in the process has
    // described Late before.
    EXPECT_FALSE(Contains(user, late));
    EXPECT_TRUE(Contains(Collect(userOnly), late));
}

}  // namespace
