#pragma once
// One world's message broker. Messages are routed by their class: Publish delivers a
// message synchronously to every current receiver of that class, inside the call. Nothing
// is queued or replayed; a receiver that subscribes later never sees earlier messages.

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Core/ListenerList.h"

namespace Platform {

class MessageBus {
public:
    template <class Message>
    Subscription Subscribe(std::function<void(const Message&)> receiver) {
        return Channel<Message>().Add(std::move(receiver));
    }

    template <class Message>
    void Publish(const Message& message) {
        Channel<Message>().Notify(message);
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
    };
    template <class Message>
    struct TypedChannel final : ChannelBase {
        ListenerList<const Message&> listeners;
    };

    static int NextChannelId() {
        static int next = 0;
        return next++;
    }
    template <class Message>
    static int ChannelId() {
        static const int id = NextChannelId();
        return id;
    }

    template <class Message>
    ListenerList<const Message&>& Channel() {
        const auto id = static_cast<std::size_t>(ChannelId<Message>());
        if (channels_.size() <= id) channels_.resize(id + 1);
        if (!channels_[id]) channels_[id] = std::make_unique<TypedChannel<Message>>();
        return static_cast<TypedChannel<Message>*>(channels_[id].get())->listeners;
    }

    std::vector<std::unique_ptr<ChannelBase>> channels_;
};

}  // namespace Platform
