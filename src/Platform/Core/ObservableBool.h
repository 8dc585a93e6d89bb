#pragma once
// A flag with change notifications (InVacuumZone, ...). Same rules as ObservableInt; the
// value is stored as 0 or 1 so that the per-frame watch serves both kinds.

#include <functional>
#include <memory>

#include "Platform/Core/ObservableCell.h"

namespace Platform {

class ObservableBool {
public:
    explicit ObservableBool(bool value = false) : cell_(std::make_shared<ObservableCell>(value ? 1 : 0)) {}
    ObservableBool(const ObservableBool&) = delete;
    ObservableBool& operator=(const ObservableBool&) = delete;

    bool Value() const { return cell_->Value() != 0; }
    void SetValue(bool value) { cell_->Set(value ? 1 : 0); }
    ObservableBool& operator=(bool value) {
        SetValue(value);
        return *this;
    }
    operator bool() const { return Value(); }  // NOLINT: reads like the plain value it wraps

    Subscription Subscribe(std::function<void(bool)> callback) {
        return cell_->Subscribe([cb = std::move(callback)](int v) { cb(v != 0); });
    }

    const std::shared_ptr<ObservableCell>& Cell() const { return cell_; }

private:
    std::shared_ptr<ObservableCell> cell_;
};

}  // namespace Platform
