#include "tolvane/data/Table.h"

#include "tolvane/data/INest.h"

namespace Tolvane::Data {

// Made in this order when the library starts: the pool, then the two encodings.
const Core::Ref<StringPool> Table<>::_commonStringPool = Core::New<StringPool>();
const Core::Ref<Core::Encoding> Table<>::utf8 = Core::New<Core::UTF8Encoding>(false);
const Core::Ref<Core::Encoding> Table<>::utf8bom = Core::New<Core::UTF8Encoding>(true);

bool Table<>::HasNestRecord() const { return Core::TypeOf<INest>()->IsAssignableFrom(_recordType); }

void Table<>::ClearStringPool() { _commonStringPool->Clear(); }

void Table<>::Describe(Core::TypeBuilder<Table<>>& t) { t.Namespace("Tolvane.Data").Name("Table"); }

}  // namespace Tolvane::Data
