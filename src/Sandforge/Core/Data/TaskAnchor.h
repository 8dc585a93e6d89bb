#pragma once
// The dispatcher's object in the active scene: the dispatcher's request channel and its
// idle-seller sweep belong to this component and end when the scene that holds it goes.

#include "Platform/Core/Component.h"

namespace Sandforge {

class TaskAnchor final : public Platform::Component {};

}  // namespace Sandforge
