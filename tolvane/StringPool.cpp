/*
 * Creates the shared pool on first use, once even across threads.
 */
#include "tolvane/StringPool.h"

namespace Tolvane {

const Core::Ref<StringPool>& StringPool::Default() {
    static const Core::Ref<StringPool> pool = Core::New<StringPool>();
    return pool;
}

}  // namespace Tolvane
