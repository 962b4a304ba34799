// The camera component. Nothing is drawn here, so it has no settings; scenes hold it and searches find it.
#pragma once

#include "platform/engine/Component.h"

namespace Engine {

// A camera attached to a scene object.
class Camera : public Component {};

}  // namespace Engine
