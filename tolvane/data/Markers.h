// The markers that record types attach to their data members (fields and properties only, one of a
// class per member). They are read from the member itself, never from a member it re-declares.
#pragma once

#include "platform/base/Attribute.h"
#include "platform/base/Type.h"
#include "platform/base/TypeBuilder.h"

namespace Tolvane::Data {

// Puts the member into the binary record layout; with `originType`, a CSV cell for the member is read
// as `originType` first and then converted to the member's own type.
class SerializeFieldAttribute : public Core::Attribute {
    TOLVANE_CLASS(SerializeFieldAttribute)

public:
    SerializeFieldAttribute() = default;
    explicit SerializeFieldAttribute(const Core::Type* originType) noexcept : originType(originType) {}

    // The type a CSV cell is read as before it is converted to the member's type; null when absent.
    const Core::Type* originType = nullptr;
};

// Declares a localised member, for the game code.
class L10nAttribute : public Core::Attribute {
    TOLVANE_CLASS(L10nAttribute)
};

// Declares the member that holds the define-field column, for the game code.
class DefineFieldAttribute : public Core::Attribute {
    TOLVANE_CLASS(DefineFieldAttribute)
};

}  // namespace Tolvane::Data
