#include "launcher/SavedAvoidStripped.h"

namespace Aot {

template class SavedAvoidStripped<Core::RefObject>;
template void SavedAvoidStripped<Core::RefObject>::RefMethods(Tasks::NextFrame&, std::coroutine_handle<>&);

}  // namespace Aot
