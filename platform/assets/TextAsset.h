// An asset whose whole content is bytes (raw data, text files, tables, module images).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/base/String.h"

namespace Assets {

// A loaded raw asset.
class TextAsset : public Core::RefObject {
public:
    TextAsset(Core::String name, std::vector<std::uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    // The address the asset was loaded from.
    const Core::String& name() const noexcept { return _name; }
    // The content as bytes.
    const std::vector<std::uint8_t>& bytes() const noexcept { return _bytes; }
    // The content decoded as UTF-8.
    Core::String text() const {
        return Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(_bytes.data()), _bytes.size()));
    }

private:
    Core::String _name;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Assets
