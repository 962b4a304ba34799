/*
 * Gives IDictionary's type descriptor its namespace and marks it an interface.
 */
#include "platform/base/IDictionary.h"

namespace Core {

void IDictionary::Describe(TypeBuilder<IDictionary>& t) { t.Namespace("Core").AsInterface(); }

}  // namespace Core
