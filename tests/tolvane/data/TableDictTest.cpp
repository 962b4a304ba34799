#include "tolvane/data/TableDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"
#include "tests/tolvane/data/KeyedFixtures.h"
#include "tests/tolvane/data/RecordFixtures.h"

namespace {

using DataFixtures::CodeRecord;
using DataFixtures::ItemRecord;
using DataFixtures::PairRecord;
using DataFixtures::TripleRecord;
using DataFixtures::Utf8Stream;

class ItemTable : public Tolvane::Data::TableDict<ItemRecord, std::int32_t> {};
class CodeTable : public Tolvane::Data::TableDict<CodeRecord, Core::String> {};
class PairTable : public Tolvane::Data::TableDict<PairRecord, std::int64_t, std::int32_t, std::int32_t> {};
class TripleTable : public Tolvane::Data::TableDict<TripleRecord, Core::String, Core::String, std::int32_t, bool> {};

const char* const Headers = "\nh\nh\nh\n";

// Whether `line` begins with `prefix` and names the error kind `kind` further on.
testing::AssertionResult LogLine(const std::string& line, const std::string& prefix, const std::string& kind) {
    if (line.rfind(prefix, 0) != 0) return testing::AssertionFailure() << line << " does not begin with " << prefix;
    if (line.find(kind) == std::string::npos) return testing::AssertionFailure() << line << " names no " << kind;
    return testing::AssertionSuccess();
}

TEST(TableDict, TheFirstRecordOfAKeyWinsAndEveryOtherIsLoggedOnce) {
    Engine::LogCapture log;
    auto table = Core::New<ItemTable>();
    table->LoadCSV(Utf8Stream(std::string("id,name") + Headers + "7,A\n7,B\n8,C\n7,D\n"));
    EXPECT_EQ(table->Get(7)->name, u"A");
    EXPECT_EQ(table->Get(8)->name, u"C");
    EXPECT_EQ(table->Count(), 4);
    EXPECT_EQ(table->GetRecordAt(1).AsRef<ItemRecord>()->name, u"B");
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& line : errors)
        EXPECT_TRUE(LogLine(line, "ItemRecord 7 :", "ArgumentException"));
    EXPECT_EQ(log.Messages().size(), 2u);
}

TEST(TableDict, NullKeysAreLoggedAndLeftOutMissingKeysAreNull) {
    Engine::LogCapture log;
    auto table = Core::New<CodeTable>();
    table->LoadCSV(Utf8Stream(std::string("code,n") + Headers + "a,1\nnull,2\nb,3\n"));
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(LogLine(errors[0], "CodeRecord  :", "ArgumentNullException"));
    EXPECT_EQ(table->Get(u"a")->n, 1);
    EXPECT_EQ(table->Get(u"b")->n, 3);
    EXPECT_EQ(table->Get(u"c"), nullptr);
    EXPECT_EQ(table->Get(u"A"), nullptr) << "text keys compare exactly";
    EXPECT_THROW(table->Get(Core::String()), Core::ArgumentNullException);
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(TableDict, AKeyThatFailsTwiceEndsTheBuildWithTheSecondFailure) {
    Engine::LogCapture log;
    auto table = Core::New<CodeTable>();
    EXPECT_THROW(table->LoadCSV(Utf8Stream(std::string("code,n") + Headers + "a,1\n!,2\nb,3\n")),
                 Core::InvalidOperationException);
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(table->Get(u"a")->n, 1);
    EXPECT_EQ(table->Get(u"b"), nullptr);
    EXPECT_TRUE(log.Messages().empty());
}

TEST(TableDict, ClearAndReloadReplaceTheLookup) {
    auto table = Core::New<ItemTable>();
    table->LoadCSV(Utf8Stream(std::string("id,name") + Headers + "1,a\n2,b\n"));
    const auto kept = table->Get(1);
    table->Clear();
    EXPECT_EQ(table->Get(1), nullptr);
    EXPECT_EQ(table->Count(), 0);

    table->LoadCSV(Utf8Stream(std::string("id,name") + Headers + "1,a\n2,b\n"));
    table->LoadCSV(Utf8Stream(std::string("id,name") + Headers + "3,c\n"));
    EXPECT_EQ(table->Get(1), nullptr);
    EXPECT_EQ(table->Get(3)->name, u"c");
    EXPECT_EQ(kept->name, u"a") << "a record handed out stays valid";

    table->LoadCSV(Utf8Stream("id,name\nh\nh\n"));
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(table->Get(3), nullptr);

    EXPECT_THROW(table->LoadCSV(Utf8Stream(std::string("id,name") + Headers + "4,d\n5,e,extra\n")),
                 Core::IndexOutOfRangeException);
    EXPECT_EQ(table->Count(), 1) << "the load failed after one record";
    EXPECT_EQ(table->Get(4), nullptr) << "and built no lookup";
}

TEST(TableDict, CombinedKeysAreMadeOnOneSharedRecordOfTheTableType) {
    const int before = PairRecord::made;
    auto pairs = Core::New<PairTable>();
    auto other = Core::New<PairTable>();
    EXPECT_EQ(PairRecord::made, before) << "making a table makes no record";
    pairs->LoadCSV(Utf8Stream(std::string("a,b,n") + Headers + "1,2,12\n2,1,21\n"));
    const int loaded = PairRecord::made;
    EXPECT_EQ(pairs->Get(1, 2)->n, 12);
    EXPECT_EQ(pairs->Get(2, 1)->n, 21);
    EXPECT_EQ(pairs->Get(3, 3), nullptr);
    EXPECT_EQ(other->Get(1, 2), nullptr);
    EXPECT_EQ(PairRecord::made - loaded, 1) << "one instance for every table of the type";

    auto triples = Core::New<TripleTable>();
    triples->LoadCSV(Utf8Stream(std::string("s,i,flag,n") + Headers + "x,1,true,1\nx,1,false,2\n"));
    EXPECT_EQ(triples->Get(u"x", 1, false)->n, 2);
    EXPECT_EQ(triples->Get(u"x", 2, false), nullptr);
}

}  // namespace
