// Tolvane::StringPool: an interning pool that hands out one shared instance per distinct text.
//
// The first instance stored for a text stays the answer for it until Clear. Every member may be called
// from any thread; when threads intern equal texts at once, exactly one of their instances is stored
// and all of them receive it. Equality is ordinal: letter case and normalization make different texts.
#pragma once

#include "platform/base/ConcurrentDictionary.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Tolvane {

class StringPool : public Core::RefObject {
public:
    // An empty pool.
    StringPool() = default;

    // The process-wide pool; the same object at every call.
    static const Core::Ref<StringPool>& Default();

    // The pooled instance of a text equal to `str`, storing `str` itself when there is none; null for null.
    Core::String Intern(const Core::String& str) {
        if (str.IsNull()) return {};
        return _pool.GetOrAdd(str, str);
    }
    // The pooled instance of a text equal to `str`, or null when there is none; never stores anything.
    Core::String IsInterned(const Core::String& str) const {
        Core::String pooled;
        if (!str.IsNull()) _pool.TryGetValue(str, pooled);
        return pooled;
    }
    // Removes every entry.
    void Clear() { _pool.Clear(); }

private:
    Core::ConcurrentDictionary<Core::String, Core::String> _pool;
};

}  // namespace Tolvane
