#pragma once
// Folder Delivers: the carriers. May use everything below it (up to Stack and Tasks);
// reaches the shared state through DeliverSharedState.
// Registers the carriers' base and the concrete carriers (after the stations and tasks).

namespace Platform {
class TypeRegistry;
}  // namespace Platform

namespace Sandforge {

void RegisterDeliversTypes(Platform::TypeRegistry& registry);

}  // namespace Sandforge
