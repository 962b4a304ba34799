// A plain class that the hot-update code may use; the build only has to contain it.
#pragma once

#include "platform/base/Ref.h"

namespace Aot {

// No fields and no operations of its own.
class WuqaGame : public Core::RefObject {
public:
    WuqaGame() = default;
};

}  // namespace Aot
