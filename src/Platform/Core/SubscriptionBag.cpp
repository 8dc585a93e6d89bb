#include "Platform/Core/SubscriptionBag.h"

#include <algorithm>

namespace Platform {

void SubscriptionBag::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    // Drop members that ended by themselves so a long-lived bag does not grow.
    std::erase_if(members_, [](const Subscription& s) { return !s.IsLive(); });
    members_.push_back(std::move(subscription));
}

void SubscriptionBag::Clear() {
    // Disposing may run code that adds to this bag; work on a detached list.
    std::vector<Subscription> members;
    members.swap(members_);
    for (const Subscription& s : members) s.Dispose();
    // Keep the storage: a routine started and ended over and over allocates nothing.
    members.clear();
    if (members_.empty()) members_.swap(members);
}

void SubscriptionBag::Dispose() {
    disposed_ = true;
    Clear();
}

int SubscriptionBag::Count() {
    std::erase_if(members_, [](const Subscription& s) { return !s.IsLive(); });
    return static_cast<int>(members_.size());
}

}  // namespace Platform
