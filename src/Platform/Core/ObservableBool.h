#pragma once
// A flag with change notifications (InVacuumZone, ...). Same rules as ObservableInt; the
// value is stored as 0 or 1 so that the per-frame watch serves both kinds.

#include "Platform/Core/Shared.h"

namespace Platform {

class ObservableCell;

class ObservableBool {
public:
    explicit ObservableBool(bool value = false);
    ObservableBool(const ObservableBool&) = delete;
    ObservableBool& operator=(const ObservableBool&) = delete;
    ~ObservableBool();

    bool Value() const { return *value_ != 0; }
    void SetValue(bool value);
    ObservableBool& operator=(bool value) {
        SetValue(value);
        return *this;
    }
    operator bool() const { return Value(); }  // NOLINT: reads like the plain value it wraps

    /// The shared storage, holding 0 or 1: its listeners and what per-frame watches hold.
    ObservableCell& Cell() const { return *cell_; }

private:
    Shared<ObservableCell> cell_;
    const int* value_;  // the cell's value
};

}  // namespace Platform
