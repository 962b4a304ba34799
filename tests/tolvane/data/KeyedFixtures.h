// Record types with text, failing and combined keys for the keyed-table tests.
#pragma once

#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/base/String.h"
#include "platform/base/TypeBuilder.h"
#include "tolvane/data/Keys.h"
#include "tolvane/data/Record.h"

namespace DataFixtures {

// A record keyed by its text code (repeatable as well as unique); a code "!" makes GetKey fail.
class CodeRecord : public Tolvane::Data::Record,
                   public Tolvane::Data::IKey<Core::String>,
                   public Tolvane::Data::IKeyRepeatable<Core::String> {
    TOLVANE_CLASS(CodeRecord)

public:
    Core::String code;
    std::int32_t n = 0;
    Core::String GetKey() override {
        if (code == u"!") throw Core::InvalidOperationException(u"no key");
        return code.IsNull() || code == u"null" ? Core::String() : code;
    }
};

// A record keyed by two parts combined into one number; counts its constructions.
class PairRecord : public Tolvane::Data::Record,
                   public Tolvane::Data::IKeyCombine<std::int64_t, std::int32_t, std::int32_t>,
                   public Tolvane::Data::IKeyRepeatable<std::int64_t> {
    TOLVANE_CLASS(PairRecord)

public:
    PairRecord() { ++made; }
    static inline int made = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t n = 0;
    std::int64_t GetKey() override { return CombineKey(a, b); }
    std::int64_t CombineKey(std::int32_t key1, std::int32_t key2) override {
        return static_cast<std::int64_t>(key1) * 1000 + key2;
    }
};

// A record keyed by three parts combined into one text.
class TripleRecord : public Tolvane::Data::Record,
                     public Tolvane::Data::IKeyCombine<Core::String, Core::String, std::int32_t, bool>,
                     public Tolvane::Data::IKeyRepeatable<Core::String> {
    TOLVANE_CLASS(TripleRecord)

public:
    Core::String s;
    std::int32_t i = 0;
    bool flag = false;
    std::int32_t n = 0;
    Core::String GetKey() override { return CombineKey(s, i, flag); }
    Core::String CombineKey(Core::String key1, std::int32_t key2, bool key3) override {
        return key1 + u"/" + Core::String(std::u16string(1, static_cast<char16_t>(u'0' + key2))) +
               (key3 ? u"/y" : u"/n");
    }
};

}  // namespace DataFixtures
