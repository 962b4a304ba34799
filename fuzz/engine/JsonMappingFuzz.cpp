// Maps arbitrary bytes, read as JSON text, onto a record with fields of every mapped kind.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/base/Exceptions.h"
#include "platform/base/TypeBuilder.h"
#include "platform/engine/JsonUtility.h"
#include "platform/engine/SerializableAttribute.h"

namespace {

class Node : public Core::RefObject {
    TOLVANE_CLASS(Node)
public:
    Core::String text;
    bool flag = false;
    char16_t unit = 0;
    std::int8_t tiny = 0;
    std::uint16_t shortNumber = 0;
    std::int64_t number = 0;
    float single = 0;
    double real = 0;
    Core::Ref<Node> next;
};

void Node::Describe(Core::TypeBuilder<Node>& t) {
    t.Namespace("Fuzz")
        .Marker(Engine::SerializableAttribute())
        .Field("text", &Node::text)
        .Field("flag", &Node::flag)
        .Field("unit", &Node::unit)
        .Field("tiny", &Node::tiny)
        .Field("shortNumber", &Node::shortNumber)
        .Field("number", &Node::number)
        .Field("single", &Node::single)
        .Field("real", &Node::real)
        .Field("next", &Node::next);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = Core::String::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        auto node = Engine::JsonUtility::FromJson<Node>(text);
        // Unlink iteratively, so that a long chain is not released by deep recursion.
        while (node)
            node = std::exchange(node->next, nullptr);
    } catch (const Core::ArgumentException&) {
    }
    return 0;
}
