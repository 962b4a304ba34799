// Tolvane::EnumeratorUtils: one enumerator seen as a sequence.
//
// The wrapper is a value that holds the enumerator it was given, nothing more: every GetEnumerator (and
// so every range-for) hands out that same enumerator, neither reset nor replaced. The sequence can
// therefore be walked once; a second walk continues where the first one stopped.
//
//     for (const auto& record : Tolvane::EnumeratorUtils::AsEnumerable(table->Fetch(keys))) { ... }
#pragma once

#include <utility>

#include "platform/base/IEnumerable.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeBuilder.h"

namespace Tolvane {

class EnumeratorUtils {
public:
    EnumeratorUtils() = delete;

    // A single-pass sequence over one enumerator.
    template <typename T>
    struct Enumerable final : Core::IEnumerable<T> {
        TOLVANE_TYPE(Enumerable)

    public:
        // The stored enumerator, the same object at every call.
        Core::Ref<Core::IEnumerator<T>> GetEnumerator() const override { return enumerator; }

    private:
        friend class EnumeratorUtils;
        explicit Enumerable(Core::Ref<Core::IEnumerator<T>> e) noexcept : enumerator(std::move(e)) {}

        const Core::Ref<Core::IEnumerator<T>> enumerator;
    };

    // Wraps `enumerator` without checking or copying it.
    template <typename T>
    static Enumerable<T> AsEnumerable(Core::Ref<Core::IEnumerator<T>> enumerator) noexcept {
        return Enumerable<T>(std::move(enumerator));
    }
};

template <typename T>
void EnumeratorUtils::Enumerable<T>::Describe(Core::TypeBuilder<Enumerable<T>>& t) {
    t.Namespace("Tolvane").template Generic<T>("Enumerable").template Interface<Core::IEnumerable<T>>();
}

}  // namespace Tolvane
