// Small described classes shared by the type-system tests: a record hierarchy with fields and
// properties of every access level, markers, an interface, enumerations and a value type.
#pragma once

#include <cstdint>

#include "platform/base/Attribute.h"
#include "platform/base/List.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"

namespace Fixture {

// No member has the value 0, so a default-created Color matches none of its names.
enum class Color : std::uint8_t { Red = 1, Green = 2, Blue = 4 };
// ReadWrite is the union of its neighbours: 1 | 2 = 3.
enum class Access : std::int32_t { None = 0, Read = 1, Write = 2, ReadWrite = 3 };
// Has no Describe overload, which lets a test check that name, namespace and underlying type are
// available without one.
enum class Undescribed : std::int16_t { A, B };

// A free function, since an enumeration cannot have member functions.
inline void Describe(Core::TypeBuilder<Color>& t) {
    t.Namespace("Fixture").Member("Red", Color::Red).Member("Green", Color::Green).Member("Blue", Color::Blue);
}
inline void Describe(Core::TypeBuilder<Access>& t) {
    t.Namespace("Fixture")
        .Flags()
        .Member("None", Access::None)
        .Member("Read", Access::Read)
        .Member("Write", Access::Write)
        .Member("ReadWrite", Access::ReadWrite);
}

class MarkAttribute : public Core::Attribute {
    TOLVANE_CLASS(MarkAttribute)
public:
    // The default tag lets the marker be built without arguments.
    explicit MarkAttribute(std::int32_t t = 0) : tag(t) {}
    std::int32_t tag;
};

// Adds nothing but its type, so a search for MarkAttribute can be seen to return a derived marker.
class SpecialMarkAttribute : public MarkAttribute {
    TOLVANE_CLASS(SpecialMarkAttribute)
public:
    explicit SpecialMarkAttribute(std::int32_t t = 0) : MarkAttribute(t) {}
};

class OtherAttribute : public Core::Attribute {
    TOLVANE_CLASS(OtherAttribute)
};

class IKeyed {
    TOLVANE_TYPE(IKeyed)
public:
    virtual ~IKeyed() = default;
    virtual std::int32_t Key() const = 0;
};

struct Point {
    TOLVANE_TYPE(Point)
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    // Boxed and unboxed points are compared by value in the tests, which needs this operator.
    friend bool operator==(const Point&, const Point&) = default;
};

class BaseRecord : public Core::RefObject {
    TOLVANE_CLASS(BaseRecord)
public:
    std::int32_t id = 0;
    // Static and public, yet lookups that start at ItemRecord do not return it; only BaseRecord
    // itself does.
    static inline std::int32_t baseCount = 0;
    virtual Core::String Title() const { return _title; }
    virtual void SetTitle(Core::String title) { _title = std::move(title); }
    static std::int32_t Version() { return 3; }

protected:
    Core::String label;
    std::int32_t shared = 0;

private:
    std::int32_t _secret = 0;
    Core::String _title;
};

// Mixes a base class and an interface, with fields of primitive, enumeration, reference, untyped
// and value types, so one record covers the different kinds of assignment.
class ItemRecord : public BaseRecord, public IKeyed {
    TOLVANE_CLASS(ItemRecord)
public:
    Core::String name;
    double weight = 0;
    bool enabled = false;
    Color color = Color::Red;
    Core::Ref<Core::List<std::int32_t>> drops;
    Core::Object extra;
    Point at;
    static inline Core::String category;
    std::int32_t Key() const override { return id; }
    // Forwards to the base unchanged; the override exists so that Title is declared at both
    // levels.
    Core::String Title() const override { return BaseRecord::Title(); }
    void SetTitle(Core::String title) override { BaseRecord::SetTitle(std::move(title)); }
    // Integer division: an _hp of 90 gives 9, and so would 95.
    std::int32_t Level() const { return _hp / 10; }
    // Reads this class's own _secret, a separate field from the private one in BaseRecord.
    std::int32_t Secret() const { return _secret; }

protected:
    std::int64_t _stock = 0;
    // Hides the base field of the same name; an instance holds both.
    std::int32_t shared = 0;

private:
    std::int32_t _hp = 0;
    std::int32_t _secret = 0;
};

// Re-declares the base property "Level" with another type.
class ReshapedRecord : public ItemRecord {
    TOLVANE_CLASS(ReshapedRecord)
public:
    // Not virtual, so it hides the inherited Level rather than overriding it, which is what allows
    // the different return type.
    Core::String Level() const { return Core::String(u"high"); }
};

// Has no public parameterless constructor.
class NeedsArgument : public Core::RefObject {
    TOLVANE_CLASS(NeedsArgument)
public:
    explicit NeedsArgument(std::int32_t v) : value(v) {}
    std::int32_t value;
};

// Derives from a generic list without being generic itself.
class IdList : public Core::List<std::int32_t> {
    TOLVANE_CLASS(IdList)
};

}  // namespace Fixture
