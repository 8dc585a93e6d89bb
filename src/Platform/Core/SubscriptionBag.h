#pragma once
// A set of subscriptions disposed together. Clear() disposes the members and keeps the
// bag usable; Dispose() ends it for good, and whatever is added afterwards is disposed
// at once. Count() is the number of members still live, so an empty bag means nothing
// it holds is running (a finished routine no longer counts).

#include <vector>

#include "Platform/Core/Subscription.h"

namespace Platform {

class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Dispose(); }

    void Add(Subscription subscription);
    void Clear();
    void Dispose();
    int Count();
    bool IsDisposed() const { return disposed_; }

private:
    std::vector<Subscription> members_;
    bool disposed_ = false;
};

}  // namespace Platform
