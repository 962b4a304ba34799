/*
 * Gives IList's type descriptor its namespace and marks it an interface.
 */
#include "platform/base/IList.h"

namespace Core {

void IList::Describe(TypeBuilder<IList>& t) { t.Namespace("Core").AsInterface(); }

}  // namespace Core
