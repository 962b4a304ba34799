/*
 * Maps JSON text onto small classes whose Describe functions give the field names, access and
 * markers that the mapping goes by. FromJson creates the object, while FromJsonOverwrite fills one
 * that exists. The tests tell a written field from an untouched one by comparing it with the
 * initial value in the class, so those initial values are part of the expectations.
 */
#include "platform/engine/JsonUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/TypeBuilder.h"
#include "platform/engine/SerializableAttribute.h"

namespace JsonTest {

// The gap before 7 shows that JSON numbers select a member by value and not by position.
enum class Mode { Off = 0, On = 1, Auto = 7 };
inline void Describe(Core::TypeBuilder<Mode>& t) {
    t.Namespace("JsonTest").Member("Off", Mode::Off).Member("On", Mode::On).Member("Auto", Mode::Auto);
}

// A class the mapping may create for a field.
class Inner : public Core::RefObject {
    TOLVANE_CLASS(Inner)
public:
    std::int32_t level = -1;
    // The class refers to itself, so a JSON text can nest it to whatever depth a test needs.
    Core::Ref<Inner> next;
};

// A class without the serializable marker: fields of its type are left alone.
class Unmarked : public Core::RefObject {
    TOLVANE_CLASS(Unmarked)
public:
    std::int32_t level = -1;
};

// The values of text, small, number and single are repeated in the table of unfitting input below;
// changing one here means changing it there.
class Record : public Core::RefObject {
    TOLVANE_CLASS(Record)
public:
    Core::String text = u"default";
    bool flag = false;
    char16_t unit = u'?';
    std::uint8_t small = 9;
    std::int32_t number = 5;
    std::uint64_t big = 0;
    double real = 0;
    float single = 0;
    Mode mode = Mode::Off;
    Core::Ref<Inner> inner;
    Core::Ref<Unmarked> unmarked;
    std::int32_t hidden = 3;
};

// The marker is what allows the mapping to create an Inner for a field; without it inner would
// stay null, as unmarked does.
void Inner::Describe(Core::TypeBuilder<Inner>& t) {
    t.Namespace("JsonTest")
        .Marker(Engine::SerializableAttribute())
        .Field("level", &Inner::level)
        .Field("next", &Inner::next);
}

// Has the same field as Inner, so the missing marker accounts for the different result.
void Unmarked::Describe(Core::TypeBuilder<Unmarked>& t) { t.Namespace("JsonTest").Field("level", &Unmarked::level); }

// These strings are matched exactly against the JSON names. The private access on hidden keeps it
// at 3 although the text offers 99.
void Record::Describe(Core::TypeBuilder<Record>& t) {
    t.Namespace("JsonTest")
        .Field("text", &Record::text)
        .Field("flag", &Record::flag)
        .Field("unit", &Record::unit)
        .Field("small", &Record::small)
        .Field("number", &Record::number)
        .Field("big", &Record::big)
        .Field("real", &Record::real)
        .Field("single", &Record::single)
        .Field("mode", &Record::mode)
        .Field("inner", &Record::inner)
        .Field("unmarked", &Record::unmarked)
        .Field("hidden", &Record::hidden, Core::Access::Private);
}

}  // namespace JsonTest

namespace {

using Engine::JsonUtility;
using JsonTest::Record;

TEST(JsonUtilityTest, FieldsAreFilledByExactNameAndByTheirType) {
    auto r = JsonUtility::FromJson<Record>(Core::String::FromUtf8(
        R"({"text": "中文", "flag": true, "unit": 65, "small": 200, "number": -12, "big": 18446744073709551615,
            "real": 2.5, "single": 1, "mode": 7, "inner": {"level": 2, "next": {"level": 3}}, "hidden": 99,
            "Number": 100, "unknown": [1, 2]})"));
    EXPECT_EQ(r->text, u"中文");
    EXPECT_TRUE(r->flag);
    EXPECT_EQ(r->unit, u'A');
    EXPECT_EQ(r->small, 200);
    // The text also holds Number with a capital and the value 100 further on; matching without
    // regard to case would replace -12.
    EXPECT_EQ(r->number, -12);
    // This is 2^64 - 1, which a double cannot hold exactly, so the digits must not pass through
    // one.
    EXPECT_EQ(r->big, UINT64_MAX);
    EXPECT_EQ(r->real, 2.5);
    EXPECT_EQ(r->single, 1.0f);
    EXPECT_EQ(r->mode, JsonTest::Mode::Auto);
    ASSERT_TRUE(r->inner);
    EXPECT_EQ(r->inner->level, 2);
    ASSERT_TRUE(r->inner->next);
    EXPECT_EQ(r->inner->next->level, 3);
    EXPECT_FALSE(r->inner->next->next);
    EXPECT_EQ(r->hidden, 3) << "private fields are not mapped";
}

TEST(JsonUtilityTest, AbsentOrUnfittingMembersLeaveTheFieldAsItWas) {
    // Values are not converted between kinds: the text "12" does not fill a number, nor does false
    // fill a string. Numbers must also fit: 256 and -1 lie outside a uint8_t, 2147483648 is one
    // above INT32_MAX, and 1e300 and -1e39 exceed a float. The last case holds values at or near
    // the limits that do fit, and an empty string, which counts as a value.
    struct Case {
        const char* json;
        std::int32_t number;
        std::uint8_t small;
        const char16_t* text;
        float single;
    } cases[] = {
        {"{}", 5, 9, u"default", 0},
        {R"({"number": "12", "small": 256, "text": 4, "single": "1"})", 5, 9, u"default", 0},
        {R"({"number": 2147483648, "small": -1, "text": false, "single": 1e300})", 5, 9, u"default", 0},
        {R"({"number": 1.5, "small": [], "text": {}, "single": -1e39})", 5, 9, u"default", 0},
        {R"({"number": -2147483648, "small": 0, "text": "", "single": 3.4e38})", INT32_MIN, 0, u"", 3.4e38f},
    };
    for (const auto& c : cases) {
        auto r = JsonUtility::FromJson<Record>(Core::String::FromUtf8(c.json));
        EXPECT_EQ(r->number, c.number) << c.json;
        EXPECT_EQ(r->small, c.small) << c.json;
        EXPECT_EQ(r->text, c.text) << c.json;
        EXPECT_EQ(r->single, c.single) << c.json;
    }
}

TEST(JsonUtilityTest, NullGivesNullAndOnlyMarkedClassesAreCreated) {
    // An explicit null clears text, which starts as "default", whereas an absent name would leave
    // it. The unmarked field stays null although its JSON value is an object.
    auto r = JsonUtility::FromJson<Record>(u"{\"text\": null, \"inner\": null, \"unmarked\": {\"level\": 1}}");
    EXPECT_TRUE(r->text.IsNull());
    EXPECT_FALSE(r->inner);
    EXPECT_FALSE(r->unmarked);
}

TEST(JsonUtilityTest, TextThatIsNotAJsonObjectIsAnArgumentError) {
    // Lists, strings, numbers and null are valid JSON but still refused at the top level, as is
    // text after the closing brace.
    for (const char16_t* json : {u"", u"{", u"[1]", u"\"text\"", u"42", u"null", u"{\"a\":1} trailing"})
        EXPECT_THROW(JsonUtility::FromJson<Record>(json), Core::ArgumentException) << Core::String(json).ToUtf8();
    // The JSON is valid here, so the exception is due to the null target.
    EXPECT_THROW(JsonUtility::FromJsonOverwrite(u"{}", Core::Object()), Core::ArgumentNullException);
}

TEST(JsonUtilityTest, DeepNestingStopsAtTheDepthLimitWithoutFailing) {
    std::string json;
    // The closing braces below match these openings, so the text is well formed and what is tested
    // is the depth of the mapping, not a syntax error.
    for (int i = 0; i < 500; ++i)
        json += R"({"level": 1, "next": )";
    json += "null";
    for (int i = 0; i < 500; ++i)
        json += "}";
    auto record = Core::New<Record>();
    JsonUtility::FromJsonOverwrite(Core::String::FromUtf8(R"({"inner": )" + json + "}"), Core::Object(record));
    int depth = 0;
    // Follows the chain to the first null next, where the mapping stopped. The bounds leave the
    // exact limit open, requiring more than 10 and fewer than 500 objects.
    for (auto node = record->inner; node; node = node->next)
        ++depth;
    EXPECT_GT(depth, 10);
    EXPECT_LT(depth, 500);
}

}  // namespace
