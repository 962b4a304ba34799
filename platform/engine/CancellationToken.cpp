/*
 * Raises an exception once the token's shared flag is set; a default token passes.
 */
#include "platform/engine/CancellationToken.h"

#include "platform/base/Exceptions.h"

namespace Engine {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw Core::OperationCanceledException(u"The operation was canceled.");
}

}  // namespace Engine
