#include "tolvane/data/TableDictRepeatable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/engine/Log.h"
#include "tests/tolvane/data/KeyedFixtures.h"
#include "tests/tolvane/data/RecordFixtures.h"

namespace {

using Core::String;
using DataFixtures::CodeRecord;
using DataFixtures::PairRecord;
using DataFixtures::TripleRecord;
using DataFixtures::Utf8Stream;

class CodeTable : public Tolvane::Data::TableDictRepeatable<CodeRecord, String> {
public:
    using TableDictRepeatable::FetchImpl;
    using TableDictRepeatable::GetRecords;
};
class PairTable : public Tolvane::Data::TableDictRepeatable<PairRecord, std::int64_t, std::int32_t, std::int32_t> {};
class TripleTable : public Tolvane::Data::TableDictRepeatable<TripleRecord, String, String, std::int32_t, bool> {};

// Records A (key 1), B (key 2) and C (key 1), in that order.
Core::Ref<CodeTable> LoadAbc() {
    auto table = Core::New<CodeTable>();
    table->LoadCSV(Utf8Stream("code,n,name\nh\nh\nh\n1,1\n2,2\n1,3\n"));
    return table;
}

// The n of each record, "A" for 1, "B" for 2 and so on.
template <typename Records>
std::string Names(const Records& records) {
    std::string names;
    for (const auto& record : records)
        names += static_cast<char>('A' + record->n - 1);
    return names;
}

Core::Ref<Core::List<String>> Keys(std::initializer_list<String> keys) { return Core::New<Core::List<String>>(keys); }

TEST(TableDictRepeatable, GroupsRecordsByKeyInLoadOrder) {
    Engine::LogCapture log;
    const auto table = LoadAbc();
    EXPECT_EQ(Names(*table->Get(u"1")), "AC");
    EXPECT_EQ(Names(*table->Get(u"2")), "B");
    EXPECT_EQ(table->GetFirst(u"1")->n, 1);
    const auto missing = table->Get(u"3");
    EXPECT_EQ(missing->Count(), 0);
    EXPECT_EQ(table->Get(u"4"), missing) << "one empty list for every missing key";
    EXPECT_EQ(table->GetFirst(u"3"), nullptr);
    EXPECT_NE(LoadAbc()->Get(u"3"), missing) << "each table has its own";
    EXPECT_THROW(table->Get(String()), Core::ArgumentNullException);

    Core::List<Core::Ref<CodeRecord>> result;
    auto x = Core::New<CodeRecord>();
    x->n = 24;
    result.Add(x);
    table->GetRecords(std::vector<String>{u"2", u"3", u"2"}, result);
    EXPECT_EQ(Names(result), "XBB");
    EXPECT_TRUE(log.Messages().empty());
}

TEST(TableDictRepeatable, FetchWalksOnceLookingUpAsItGoes) {
    const auto table = LoadAbc();
    EXPECT_EQ(Names(table->Fetch(Keys({u"1", u"3", u"2", u"1"}))), "ACBAC");

    const auto whole = table->Fetch(Keys({u"1", u"2"}));
    EXPECT_EQ(Names(whole), "ACB");
    EXPECT_EQ(Names(whole), "") << "a second walk continues the first";

    const auto halted = table->Fetch(Keys({u"1", u"2"}));
    for (const auto& record : halted) {
        EXPECT_EQ(record->n, 1);
        break;
    }
    EXPECT_EQ(Names(halted), "CB");

    const auto keys = Keys({u"2"});
    const auto enumerator = table->FetchImpl(keys);
    EXPECT_EQ(enumerator->Current(), nullptr);
    ASSERT_TRUE(enumerator->MoveNext());
    keys->Add(u"1");
    EXPECT_TRUE(enumerator->MoveNext()) << "a key added between steps is walked";
    EXPECT_TRUE(enumerator->MoveNext());
    EXPECT_FALSE(enumerator->MoveNext());
    EXPECT_EQ(enumerator->Current()->n, 3) << "the last record stays current";
    EXPECT_THROW(enumerator->Reset(), Core::NotSupportedException);

    const auto nullKey = table->FetchImpl(Keys({u"2", String(), u"1"}));
    EXPECT_TRUE(nullKey->MoveNext());
    EXPECT_THROW(nullKey->MoveNext(), Core::ArgumentNullException);
    EXPECT_FALSE(nullKey->MoveNext()) << "a failed step finishes the walk";
    const auto noKeys = table->FetchImpl(nullptr);
    EXPECT_THROW(noKeys->MoveNext(), Core::ArgumentNullException);
}

TEST(TableDictRepeatable, ReloadsAndNullKeys) {
    Engine::LogCapture log;
    const auto table = LoadAbc();
    const auto before = table->Get(u"1");
    table->LoadCSV(Utf8Stream("code,n\nh\nh\nh\n1,4\n"));
    EXPECT_EQ(Names(*before), "AC") << "a list handed out keeps its records";
    EXPECT_EQ(Names(*table->Get(u"1")), "D");
    EXPECT_EQ(table->Get(u"2")->Count(), 0);

    EXPECT_THROW(table->LoadCSV(Utf8Stream("code,n\nh\nh\nh\n1,5\n\"open")), Core::FormatException);
    EXPECT_EQ(table->Count(), 1);
    EXPECT_EQ(table->Get(u"1")->Count(), 0) << "a failed load builds no lookup";

    EXPECT_THROW(table->LoadCSV(Utf8Stream("code,n\nh\nh\nh\n1,1\nnull,2\n1,3\n")), Core::ArgumentNullException);
    EXPECT_EQ(table->Count(), 3);
    EXPECT_EQ(Names(*table->Get(u"1")), "A") << "the map keeps what the build added before the null key";
    EXPECT_TRUE(log.Messages().empty());

    table->Clear();
    EXPECT_EQ(table->Count(), 0);
    EXPECT_EQ(table->Get(u"1")->Count(), 0);
}

TEST(TableDictRepeatable, CombinedKeys) {
    auto pairs = Core::New<PairTable>();
    pairs->LoadCSV(Utf8Stream("a,b,n\nh\nh\nh\n1,2,1\n2,1,2\n1,2,3\n"));
    EXPECT_EQ(Names(*pairs->Get(1, 2)), "AC");
    EXPECT_EQ(pairs->GetFirst(2, 1)->n, 2);
    EXPECT_EQ(pairs->GetFirst(9, 9), nullptr);

    auto triples = Core::New<TripleTable>();
    triples->LoadCSV(Utf8Stream("s,i,flag,n\nh\nh\nh\nx,1,true,1\nx,1,true,2\n"));
    EXPECT_EQ(Names(*triples->Get(u"x", 1, true)), "AB");
    EXPECT_EQ(triples->Get(u"x", 1, false)->Count(), 0);
}

}  // namespace
