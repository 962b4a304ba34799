/*
 * Registers the marker attributes for reflection; only originType is described as a field, since
 * the other two markers carry no data and count by their presence.
 */
#include "tolvane/data/Markers.h"

namespace Tolvane::Data {

void SerializeFieldAttribute::Describe(Core::TypeBuilder<SerializeFieldAttribute>& t) {
    t.Namespace("Tolvane.Data").Base<Core::Attribute>().Field("originType", &SerializeFieldAttribute::originType);
}

void L10nAttribute::Describe(Core::TypeBuilder<L10nAttribute>& t) {
    t.Namespace("Tolvane.Data").Base<Core::Attribute>();
}

void DefineFieldAttribute::Describe(Core::TypeBuilder<DefineFieldAttribute>& t) {
    t.Namespace("Tolvane.Data").Base<Core::Attribute>();
}

}  // namespace Tolvane::Data
