#pragma once
// A disposable handle to something that delivers to a callback (a value watch, a message
// channel, a timer, a routine). Disposing it stops the deliveries; disposing twice, or
// after the source is gone, does nothing. Not RAII: dropping a handle keeps it running.

#include "Platform/Core/Shared.h"

namespace Platform {

/// The shared part of one subscription, held by the source and by the handles.
class SubscriptionNode : public Counted {
public:
    /// Still delivering: not disposed and, for a routine, not finished.
    virtual bool IsLive() const { return !disposed_; }
    void Dispose() {
        if (disposed_) return;
        disposed_ = true;
        OnDispose();
    }
    bool IsDisposed() const { return disposed_; }

protected:
    virtual void OnDispose() {}
    /// For sources that recycle nodes nobody else holds any more.
    void Revive() { disposed_ = false; }

private:
    bool disposed_ = false;
};

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Shared<SubscriptionNode> node) : node_(static_cast<Shared<SubscriptionNode>&&>(node)) {}

    void Dispose() const {
        if (node_) node_->Dispose();
    }
    bool IsLive() const { return node_ && node_->IsLive(); }
    bool IsEmpty() const { return !node_; }

private:
    Shared<SubscriptionNode> node_;
};

}  // namespace Platform
