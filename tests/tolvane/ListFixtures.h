// Small collection types for the utility tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/base/Exceptions.h"

namespace TolvaneTest {

// A read-only list that offers only a count and indexed read, and counts the reads: a query that walks it
// by index compiles and reads each element it needs; one that enumerates does not compile.
template <typename T>
class IndexedOnly {
public:
    explicit IndexedOnly(std::vector<T> items) : _items(std::move(items)) {}
    std::int32_t Count() const { return static_cast<std::int32_t>(_items.size()); }
    const T& operator[](std::int32_t i) const {
        ++reads;
        return _items.at(static_cast<std::size_t>(i));
    }
    mutable int reads = 0;

private:
    std::vector<T> _items;
};

// A call that must fail with ArgumentNullException naming `param`.
struct NullArgumentCase {
    const char* param;
    std::function<void()> call;
};

// Runs each call and checks that it fails with ArgumentNullException naming its parameter.
inline void ExpectArgumentNull(std::span<const NullArgumentCase> cases) {
    for (const NullArgumentCase& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.param << ": no failure";
        } catch (const Core::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName().ToUtf8(), c.param);
        }
    }
}

}  // namespace TolvaneTest
