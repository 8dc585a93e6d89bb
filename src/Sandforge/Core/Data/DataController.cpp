/*
 * The default constructor delegates with kDefaultPath; the path member is declared before the
 * pointer, so it is already set when the load reads it.
 */
#include "Sandforge/Core/Data/DataController.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Scene/Resources.h"
#include "Sandforge/Core/Data/Data.h"

namespace Sandforge {

DataController::DataController() : DataController(kDefaultPath) {}

DataController::DataController(std::string connectionString)
    : _connectionString(std::move(connectionString)),
      data_(Platform::Engine::Current().GetResources().Load<Data>(_connectionString)) {}

}  // namespace Sandforge
