#include "Sandforge/Core/Data/DataController.h"

#include "Platform/Engine.h"
#include "Platform/Resources.h"
#include "Sandforge/Core/Data/Data.h"

namespace Sandforge {

DataController::DataController() : DataController(kDefaultPath) {}

DataController::DataController(std::string connectionString)
    : _connectionString(std::move(connectionString)),
      data_(Platform::Engine::Current().GetResources().Load<Data>(_connectionString)) {}

}  // namespace Sandforge
