#pragma once
// The callbacks of one source (a value, a message channel, a frame stream). Delivery is
// safe against listeners that subscribe or unsubscribe while being notified: a listener
// added during a delivery first hears the next one, and a disposed one is never called again.

#include <algorithm>
#include <functional>
#include <vector>

#include "Platform/Core/Subscription.h"

namespace Platform {

template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    Subscription Add(Callback callback) {
        auto node = MakeShared<Node>(std::move(callback));
        if (depth_ == 0) Prune();
        nodes_.push_back(node);
        return Subscription(std::move(node));
    }

    void Notify(Args... args) {
        ++depth_;
        const std::size_t count = nodes_.size();
        for (std::size_t i = 0; i < count; ++i) {
            Node* node = nodes_[i].Get();
            if (!node->IsDisposed()) node->callback(args...);
        }
        --depth_;
    }

    /// Number of listeners not yet disposed.
    int LiveCount() const {
        return static_cast<int>(
            std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) { return !n->IsDisposed(); }));
    }

    ~ListenerList() {
        for (auto& node : nodes_) node->Dispose();
    }

private:
    struct Node final : SubscriptionNode {
        explicit Node(Callback c) : callback(std::move(c)) {}
        Callback callback;
    };

    void Prune() {
        std::erase_if(nodes_, [](const auto& n) { return n->IsDisposed(); });
    }

    std::vector<Shared<Node>> nodes_;
    int depth_ = 0;
};

}  // namespace Platform
