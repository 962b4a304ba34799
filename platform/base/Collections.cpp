#include "platform/base/DictionarySupport.h"
#include "platform/base/Exceptions.h"
#include "platform/base/IList.h"

namespace Core::Detail {

void ThrowListIndex(const char16_t* paramName) {
    throw ArgumentOutOfRangeException(
        paramName, u"Index was out of range. Must be non-negative and less than the size of the collection.");
}

void ThrowFixedSize() { throw NotSupportedException(u"Collection was of a fixed size."); }

}  // namespace Core::Detail

namespace Core::Detail {

void ThrowArrayIndex() { throw IndexOutOfRangeException(u"Index was outside the bounds of the array."); }

void ThrowNegativeLength() { throw OverflowException(u"Arithmetic operation resulted in an overflow."); }

}  // namespace Core::Detail

namespace Core::Detail {

void ThrowDuplicateKey() { throw ArgumentException(u"An item with the same key has already been added."); }

void ThrowKeyNotFound() { throw KeyNotFoundException(u"The given key was not present in the dictionary."); }

}  // namespace Core::Detail
