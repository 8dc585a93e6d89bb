/*
 * Keeps one untyped pointer per type in a list searched from the front; the header's templates
 * supply the key and cast the result back.
 */
#include "Platform/Core/ServiceLocator.h"

#include <algorithm>

namespace Platform {

void ServiceLocator::Set(std::type_index type, void* service) {
    const auto it = std::find_if(services_.begin(), services_.end(),
                                 [&](const auto& entry) { return entry.first == type; });
    if (it != services_.end()) {
        // A null replaces the pointer but keeps the entry.
        it->second = service;
    } else {
        services_.emplace_back(type, service);
    }
}

void* ServiceLocator::Find(std::type_index type) const {
    const auto it = std::find_if(services_.begin(), services_.end(),
                                 [&](const auto& entry) { return entry.first == type; });
    return it != services_.end() ? it->second : nullptr;
}

}  // namespace Platform
