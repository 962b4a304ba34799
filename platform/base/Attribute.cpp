#include "platform/base/Attribute.h"

#include "platform/base/Type.h"

namespace Core {

const Type* Attribute::GetType() const { return TypeOf<Attribute>(); }

void Attribute::Describe(TypeBuilder<Attribute>& t) { t.Namespace("Core"); }

const Type* FlagsAttribute::GetType() const { return TypeOf<FlagsAttribute>(); }

void FlagsAttribute::Describe(TypeBuilder<FlagsAttribute>& t) { t.Namespace("Core").Base<Attribute>(); }

}  // namespace Core
