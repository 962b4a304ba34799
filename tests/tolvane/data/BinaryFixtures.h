// Helpers of the binary-format tests: bytes written by a callback, a reader over given bytes, and the
// kind and message of the Core exception an action raises.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/BinaryReader.h"
#include "platform/base/BinaryWriter.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/MemoryStream.h"

namespace BinaryFixtures {

using Bytes = std::vector<std::uint8_t>;

// The bytes that `write` puts through a UTF-8 writer.
inline Bytes Written(const std::function<void(Core::BinaryWriter&)>& write) {
    const auto stream = Core::New<Core::MemoryStream>();
    {
        Core::BinaryWriter writer(stream, Core::New<Core::UTF8Encoding>(false), true);
        write(writer);
    }
    return stream->ToArray();
}

// A stream over `bytes` and a UTF-8 reader that leaves it open.
struct Source {
    explicit Source(const Bytes& bytes)
        : stream(Core::New<Core::MemoryStream>(bytes)), reader(stream, Core::New<Core::UTF8Encoding>(false), true) {}
    std::int64_t Consumed() const { return stream->Position(); }

    Core::Ref<Core::MemoryStream> stream;
    Core::BinaryReader reader;
};

// The failure an action raised: the kind ("Core::FormatException") and the message; "none" when it
// returned normally.
struct Failure {
    std::string kind = "none";
    std::string message;
};

inline Failure FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Core::Exception& e) {
        return {e.KindName(), e.Message().ToUtf8()};
    }
    return {};
}

}  // namespace BinaryFixtures
