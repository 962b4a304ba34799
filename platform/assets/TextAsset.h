// An asset whose whole content is bytes (raw data, text files, tables, module images).
#pragma once

#include "platform/base/ByteArray.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Assets {

// A loaded raw asset.
class TextAsset : public Core::RefObject {
public:
    // An asset of `bytes`, which the asset shares (never copies); raises Core::ArgumentNullException for null.
    TextAsset(Core::String name, Core::Ref<const Core::ByteArray> bytes);

    // The address the asset was loaded from.
    const Core::String& name() const noexcept { return _name; }
    // The content as bytes.
    const Core::ByteArray& bytes() const noexcept { return *_bytes; }
    // The content as the array the asset holds, for readers that keep it or pass it on without a copy.
    const Core::Ref<const Core::ByteArray>& SharedBytes() const noexcept { return _bytes; }
    // The content decoded as UTF-8.
    Core::String text() const {
        return Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(_bytes->data()), _bytes->size()));
    }

private:
    Core::String _name;
    Core::Ref<const Core::ByteArray> _bytes;
};

inline TextAsset::TextAsset(Core::String name, Core::Ref<const Core::ByteArray> bytes)
    : _name(std::move(name)), _bytes(std::move(bytes)) {
    if (!_bytes) throw Core::ArgumentNullException(u"bytes");
}

}  // namespace Assets
