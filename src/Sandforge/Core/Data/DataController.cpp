/*
 * Fetches the shared state from the world's resources while the controller is constructed; the
 * constructor without a path delegates to the other.
 */
#include "Sandforge/Core/Data/DataController.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/Resources.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Pool/PoolSharedState.h"

namespace Sandforge {

// Compared as string_view, so the characters count and not the two pointers.
static_assert(std::string_view(DataController::kDefaultPath) == kSharedStatePath,
              "the views of the shared state find it where the controllers load it");

DataController::DataController(Platform::World& world) : DataController(world, kDefaultPath) {}

// connectionString_ is declared before data_, so it is already filled when the load reads it.
DataController::DataController(Platform::World& world, std::string connectionString)
    : connectionString_(std::move(connectionString)), data_(world.GetResources().Load<Data>(connectionString_)) {}

}  // namespace Sandforge
