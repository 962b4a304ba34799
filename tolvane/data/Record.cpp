/*
 * Registers the reflection descriptions of Record and INest, the latter as an interface.
 */
#include "tolvane/data/Record.h"

#include "tolvane/data/INest.h"

namespace Tolvane::Data {

void Record::Describe(Core::TypeBuilder<Record>& t) { t.Namespace("Tolvane.Data"); }

void INest::Describe(Core::TypeBuilder<INest>& t) { t.Namespace("Tolvane.Data").AsInterface(); }

}  // namespace Tolvane::Data
