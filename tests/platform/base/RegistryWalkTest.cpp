/*
 * Goes through the registered type descriptors and checks that each one can be reached again from
 * its own parts: its name, its members, its base chain, its generic definition or its element
 * type. The rules are general and name no expected values, so a newly registered type is covered
 * without a change here. Descriptors are compared by pointer, which works because a lookup must
 * return the one registered instance and not an equal copy. The TypeOf calls have to come before
 * the list is fetched, so that the types they mention are in it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TypeFixtures.h"
#include "platform/base/Array.h"
#include "platform/base/Assembly.h"
#include "platform/base/Attribute.h"
#include "platform/base/Dictionary.h"
#include "platform/base/IList.h"
#include "platform/base/SortedDictionary.h"
#include "platform/base/Type.h"

namespace {

using Core::BindingFlags;
using Core::Type;

constexpr BindingFlags kInstance = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;
constexpr BindingFlags kAll = kInstance | BindingFlags::Static;

// Walks every registered descriptor and checks that each registration is consistent with itself and
// with the lookups, instead of restating each registration.
TEST(RegistryWalkTest, EveryRegistrationIsConsistent) {
    // Make sure the fixtures and a few generic instances take part.
    Core::TypeOf<Fixture::ReshapedRecord>();
    Core::TypeOf<Core::SortedDictionary<Core::String, Core::Ref<Core::Array<double>>>>();

    const auto types = Type::GetRegisteredTypes();
    // Without this lower limit an empty or nearly empty registry would pass, as the loop would
    // have little to check.
    ASSERT_GT(types.size(), 20u);
    for (const Type* type : types) {
        SCOPED_TRACE(type->FullName().ToUtf8());
        ASSERT_NE(type->GetAssembly(), nullptr);
        // Unnamed namespaces in different source files can hold types with the same full name, so
        // a lookup by name need not lead back to this one.
        if (!type->Namespace().StartsWith(u"(anonymous")) {
            EXPECT_EQ(Type::GetType(type->FullName().View()), type);
        }

        // Declared members: owned by this type, one per name and kind, typed getters and setters.
        std::set<std::pair<std::u16string, Core::MemberKind>> seen;
        for (const Core::MemberInfo* member : type->GetMembers(kAll | BindingFlags::DeclaredOnly)) {
            SCOPED_TRACE(member->Name().ToUtf8());
            EXPECT_EQ(member->DeclaringType(), type);
            EXPECT_FALSE(member->Name().empty());
            // emplace reports false for a pair already present. A field and a property may share a
            // name, but two members of the same kind may not.
            EXPECT_TRUE(seen.emplace(std::u16string(member->Name().View()), member->MemberType()).second);
            if (member->MemberType() == Core::MemberKind::Field) {
                EXPECT_NE(static_cast<const Core::FieldInfo*>(member)->FieldType(), nullptr);
            }
            if (member->MemberType() == Core::MemberKind::Property) {
                auto* property = static_cast<const Core::PropertyInfo*>(member);
                ASSERT_NE(property->PropertyType(), nullptr);
                // A property without a setter is skipped, as it has no setter type to compare.
                if (property->CanWrite()) {
                    EXPECT_EQ(property->SetterType(), property->PropertyType());
                }
            }
            for (const auto& marker : member->GetCustomAttributes(false)) {
                // Markers are types derived from Attribute, hence a test for assignability and not
                // for equality.
                EXPECT_TRUE(Core::TypeOf<Core::Attribute>()->IsAssignableFrom(marker->GetType()));
            }
        }

        // Inherited lookups keep the declared order: own fields, then each base's visible ones.
        std::vector<const Core::FieldInfo*> expected = type->GetFields(kInstance | BindingFlags::DeclaredOnly);
        for (const Type* base = type->BaseType(); base != nullptr; base = base->BaseType()) {
            for (const Core::FieldInfo* f : base->GetFields(kInstance | BindingFlags::DeclaredOnly)) {
                // A type's own private fields are in the list from the start, while those of its
                // bases are left out. The vector comparison below checks the order too, nearest
                // base first.
                if (f->Access() != Core::Access::Private) expected.push_back(f);
            }
        }
        EXPECT_EQ(type->GetFields(kInstance), expected);

        // Shape: bases, interfaces, generic and array registrations found back from their parts.
        if (type->IsInterface()) {
            EXPECT_EQ(type->BaseType(), nullptr);
        }
        if (type->BaseType() != nullptr) {
            EXPECT_FALSE(type->BaseType()->IsInterface());
        }
        for (const Type* iface : type->GetInterfaces())
            EXPECT_TRUE(iface->IsInterface());
        if (type->IsConstructedGenericType()) {
            // Taking the type apart and putting it together again must give the same descriptor,
            // with as many arguments as the definition has parameters.
            const Type* definition = type->GetGenericTypeDefinition();
            EXPECT_TRUE(definition->IsGenericTypeDefinition());
            EXPECT_EQ(definition->GenericArity(), static_cast<std::int32_t>(type->GetGenericArguments().size()));
            EXPECT_EQ(definition->MakeGenericType(type->GetGenericArguments()), type);
        }
        if (type->IsArray()) {
            EXPECT_EQ(type->GetElementType()->MakeArrayType(), type);
            // A created array must report the exact array type and be usable through IList with
            // the requested length.
            const Core::Object made = type->CreateArrayInstance(2);
            EXPECT_EQ(made.GetType(), type);
            EXPECT_EQ(made.AsRef<Core::IList>()->Count(), 2);
        }
        if (type->IsEnum()) {
            const Core::TypeCode code = type->GetEnumUnderlyingType()->GetTypeCode();
            // The range test relies on the integer codes lying together between SByte and UInt64.
            EXPECT_TRUE(code >= Core::TypeCode::SByte && code <= Core::TypeCode::UInt64);
        }
        // A generic definition still lacks its type arguments, so no instance can be made from it.
        if (type->HasDefaultConstructor() && !type->IsGenericTypeDefinition()) {
            EXPECT_TRUE(type->IsAssignableFrom(type->CreateInstance().GetType()));
        }
    }
}

}  // namespace
