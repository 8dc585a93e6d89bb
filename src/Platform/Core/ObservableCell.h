#pragma once
// The shared storage behind ObservableInt and ObservableBool: the value and its pushed
// listeners. Per-frame watchers hold the cell too, so a watch never reads freed memory
// even when the owner of the value is destroyed first.
/// Subscribe through the cell: value.Cell().Subscribe(...).

#include <functional>

#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Shared.h"

namespace Platform {

class ObservableCell final : public Counted {
public:
    explicit ObservableCell(int value) : value_(value) {}

    int Value() const { return value_; }
    const int* Address() const { return &value_; }

    /// Writes the value; listeners hear it only when it differs from the current one.
    void Set(int value) {
        if (value == value_) return;
        value_ = value;
        listeners_.Notify(value);
    }

    /// Delivers the current value at once, then every change as it is written.
    Subscription Subscribe(std::function<void(int)> callback) {
        callback(value_);
        return listeners_.Add(std::move(callback));
    }

private:
    int value_;
    ListenerList<int> listeners_;
};

}  // namespace Platform
