// Markers: objects of attribute classes attached to types and members.
#pragma once

#include "platform/base/Ref.h"

namespace Core {

template <typename T>
class TypeBuilder;

// Base class of every marker class. A marker class is a described class (TOLVANE_CLASS) whose
// description names Attribute, or another marker class, as its base.
class Attribute : public RefObject {
public:
    using TolvaneSelf = Attribute;
    const Type* GetType() const override;
    // Describes the marker base class.
    static void Describe(TypeBuilder<Attribute>& t);
};

// Marks an enumeration whose members are bit flags that combine.
class FlagsAttribute : public Attribute {
public:
    using TolvaneSelf = FlagsAttribute;
    const Type* GetType() const override;
    // Describes the flags marker.
    static void Describe(TypeBuilder<FlagsAttribute>& t);
};

}  // namespace Core
