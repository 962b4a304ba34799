// The binary table operations of Table<T>.
//
// TODO(issue 11): the binary table format replaces these definitions.
#pragma once

#include "platform/base/Exceptions.h"
#include "tolvane/data/Table.h"

namespace Tolvane::Data {

template <typename T>
void Table<T>::LoadBinary(const Core::Ref<Core::Stream>&) {
    throw Core::NotImplementedException();
}

template <typename T>
void Table<T>::SaveBinary(const Core::Ref<Core::Stream>&) {
    throw Core::NotImplementedException();
}

}  // namespace Tolvane::Data
