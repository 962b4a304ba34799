#include "tests/tolvane/data/KeyedFixtures.h"

namespace DataFixtures {

void CodeRecord::Describe(Core::TypeBuilder<CodeRecord>& t) {
    t.Namespace("Game").Base<Record>().Field("code", &CodeRecord::code).Field("n", &CodeRecord::n);
}

void PairRecord::Describe(Core::TypeBuilder<PairRecord>& t) {
    t.Namespace("Game").Base<Record>().Field("a", &PairRecord::a).Field("b", &PairRecord::b).Field("n", &PairRecord::n);
}

void TripleRecord::Describe(Core::TypeBuilder<TripleRecord>& t) {
    t.Namespace("Game")
        .Base<Record>()
        .Field("s", &TripleRecord::s)
        .Field("i", &TripleRecord::i)
        .Field("flag", &TripleRecord::flag)
        .Field("n", &TripleRecord::n);
}

}  // namespace DataFixtures
