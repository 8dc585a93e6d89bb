/*
 * Asks its own game object, on awakening, to be kept across scenes.
 */
#include "Sandforge/BorderArrows/ArrowsContainer.h"

#include "Platform/Core/GameObject.h"

namespace Sandforge {

void ArrowsContainer::Awake() { gameObject().KeepAcrossScenes(); }

}  // namespace Sandforge
