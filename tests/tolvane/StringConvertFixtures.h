// Types shared by the conversion tests: enumerations with and without a "Type" suffix, a flags one,
// one over a byte, and a class that the general conversion cannot make from text.
#pragma once

#include <cstdint>

#include "platform/base/Object.h"

namespace StringConvertFixtures {

// No member has the value 0; "Color" is exactly the prefix that the reader puts before short names.
enum class ColorType : std::int32_t { ColorRed = 1, ColorBlue = 2, Color = 3, ColorTypeGreen = 4 };
inline void Describe(Core::TypeBuilder<ColorType>& t) {
    t.Namespace("Tests").Member("ColorRed", ColorType::ColorRed).Member("ColorBlue", ColorType::ColorBlue);
    t.Member("Color", ColorType::Color).Member("ColorTypeGreen", ColorType::ColorTypeGreen);
}

enum class Shape : std::int32_t { None = 0, ShapeRound = 1, Square = 2 };
inline void Describe(Core::TypeBuilder<Shape>& t) {
    t.Namespace("Tests")
        .Member("None", Shape::None)
        .Member("ShapeRound", Shape::ShapeRound)
        .Member("Square", Shape::Square);
}

enum class Perm : std::uint8_t { None = 0, Read = 1, Write = 2, Exec = 4 };
inline void Describe(Core::TypeBuilder<Perm>& t) {
    t.Namespace("Tests").Flags().Member("None", Perm::None).Member("Read", Perm::Read).Member("Write", Perm::Write);
    t.Member("Exec", Perm::Exec);
}

// 300 cut to a byte is 44.
enum class Tiny : std::uint8_t { Small = 44 };
inline void Describe(Core::TypeBuilder<Tiny>& t) { t.Namespace("Tests").Member("Small", Tiny::Small); }

class Opaque : public Core::RefObject {
    TOLVANE_CLASS(Opaque)
};
inline void Opaque::Describe(Core::TypeBuilder<Opaque>& t) { t.Namespace("Tests"); }

}  // namespace StringConvertFixtures
