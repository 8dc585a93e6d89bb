#pragma once
// An integer with change notifications (counts, money). Writing the current value
// notifies nobody. Two ways to watch it: Cell().Subscribe (pushed on every write, with
// Platform/Core/ObservableCell.h) or FrameTicker::Observe (read once per frame; a change
// and change-back between two frames is not seen).
/// Reading is inline; writing and watching go through the shared cell, so that the many
/// headers holding a value stay small.

#include "Platform/Core/Shared.h"

namespace Platform {

class ObservableCell;

class ObservableInt {
public:
    explicit ObservableInt(int value = 0);
    ObservableInt(const ObservableInt&) = delete;
    ObservableInt& operator=(const ObservableInt&) = delete;
    ~ObservableInt();

    int Value() const { return *value_; }
    void SetValue(int value);
    ObservableInt& operator=(int value) {
        SetValue(value);
        return *this;
    }
    operator int() const { return Value(); }  // NOLINT: reads like the plain value it wraps

    /// The shared storage: its listeners and what per-frame watches hold.
    ObservableCell& Cell() const { return *cell_; }

private:
    Shared<ObservableCell> cell_;
    const int* value_;  // the cell's value
};

}  // namespace Platform
