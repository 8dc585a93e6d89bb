#pragma once
// Folder Tasks: errands, station watchers and the kind of carrier they ask for. May use
// everything below it: Platform, Core/NotifyController, Pool, Consumables, Products and
// Stack. Registers the errand record and the station watcher.

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterTasksTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
