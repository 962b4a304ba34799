// Enumerations shared by the enumeration and conversion tests: a plain one with an alias, a flags one,
// one over a signed byte and one over the full unsigned 64-bit range.
#pragma once

#include <cstdint>

#include "platform/base/Object.h"

namespace EnumFixtures {

enum class Color : std::int32_t { Red = 1, Green = 2, Blue = 4, Crimson = 1 };
inline void Describe(Core::TypeBuilder<Color>& t) {
    t.Namespace("Tests").Member("Red", Color::Red).Member("Green", Color::Green).Member("Blue", Color::Blue);
    t.Member("Crimson", Color::Crimson);
}

enum class Perm : std::uint8_t { None = 0, Read = 1, Write = 2, ReadWrite = 3, Exec = 4 };
inline void Describe(Core::TypeBuilder<Perm>& t) {
    t.Namespace("Tests").Flags().Member("None", Perm::None).Member("Read", Perm::Read).Member("Write", Perm::Write);
    t.Member("ReadWrite", Perm::ReadWrite).Member("Exec", Perm::Exec);
}

enum class Level : std::int8_t { Low = -128, Minus = -1, High = 127 };
inline void Describe(Core::TypeBuilder<Level>& t) {
    t.Namespace("Tests").Member("Low", Level::Low).Member("Minus", Level::Minus).Member("High", Level::High);
}

enum class Mask : std::uint64_t { Top = 0x8000000000000000u };
inline void Describe(Core::TypeBuilder<Mask>& t) { t.Namespace("Tests").Flags().Member("Top", Mask::Top); }

}  // namespace EnumFixtures
