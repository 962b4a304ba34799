// Lookup flags for members of a run-time type, with the standard bit values.
#pragma once

#include <cstdint>

namespace Core {

// Which members a lookup considers. A set needs one of Instance/Static and one of Public/NonPublic.
enum class BindingFlags : std::int32_t {
    Default = 0,
    DeclaredOnly = 2,
    Instance = 4,
    Static = 8,
    Public = 16,
    NonPublic = 32,
};

// Union of two flag sets.
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) noexcept {
    return static_cast<BindingFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// Intersection of two flag sets.
constexpr BindingFlags operator&(BindingFlags a, BindingFlags b) noexcept {
    return static_cast<BindingFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

// Adds the flags of `b` to `a`.
constexpr BindingFlags& operator|=(BindingFlags& a, BindingFlags b) noexcept { return a = a | b; }

// True when every flag of `wanted` is set in `flags`.
constexpr bool HasFlags(BindingFlags flags, BindingFlags wanted) noexcept { return (flags & wanted) == wanted; }

// Access level of a declared member.
enum class Access : std::uint8_t { Public, Protected, Internal, Private };

// What a member descriptor describes.
enum class MemberKind : std::uint8_t { Field, Property, Method, Constructor, Event, NestedType };

}  // namespace Core
