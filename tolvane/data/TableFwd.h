// The declaration of the table classes: Table<> is the base of every table, Table<T> the one of records T.
#pragma once

namespace Tolvane::Data {

template <typename T = void>
class Table;

}  // namespace Tolvane::Data
