#pragma once
// One world's slots for services that a higher layer provides and a lower one asks for by
// the interface it declares (the app's analytics service and publisher SDK).
/// Owned by the World; a provided service must outlive the world or be withdrawn first
/// (Provide<Service>(nullptr)). Get searches a short list: ask when starting, never per frame.

#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform {

class ServiceLocator {
public:
    /// Named explicitly (Provide<IAnalyticsService>(journal)), so a derived pointer fills
    /// the interface's slot.
    template <class Service>
    void Provide(std::type_identity_t<Service>* service) {
        Set(typeid(Service), service);
    }
    /// The service, or null when none is provided.
    template <class Service>
    Service* Get() const {
        return static_cast<Service*>(Find(typeid(Service)));
    }

private:
    void Set(std::type_index type, void* service);
    void* Find(std::type_index type) const;

    std::vector<std::pair<std::type_index, void*>> services_;
};

}  // namespace Platform
