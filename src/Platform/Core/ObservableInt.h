#pragma once
// An integer with change notifications (counts, money). Writing the current value
// notifies nobody. Two ways to watch it: Subscribe (pushed on every write) or
// FrameTicker::Observe (read once per frame; a change and change-back between two frames
// is not seen).

#include <functional>
#include <memory>

#include "Platform/Core/ObservableCell.h"

namespace Platform {

class ObservableInt {
public:
    explicit ObservableInt(int value = 0) : cell_(std::make_shared<ObservableCell>(value)) {}
    ObservableInt(const ObservableInt&) = delete;
    ObservableInt& operator=(const ObservableInt&) = delete;

    int Value() const { return cell_->Value(); }
    void SetValue(int value) { cell_->Set(value); }
    ObservableInt& operator=(int value) {
        SetValue(value);
        return *this;
    }
    operator int() const { return Value(); }  // NOLINT: reads like the plain value it wraps

    Subscription Subscribe(std::function<void(int)> callback) { return cell_->Subscribe(std::move(callback)); }

    const std::shared_ptr<ObservableCell>& Cell() const { return cell_; }

private:
    std::shared_ptr<ObservableCell> cell_;
};

}  // namespace Platform
