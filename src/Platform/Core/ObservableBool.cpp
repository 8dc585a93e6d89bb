/*
 * Stores the flag as 0 or 1 in a shared cell, whose Set drops writes of the current value.
 */
#include "Platform/Core/ObservableBool.h"

#include "Platform/Core/ObservableCell.h"

namespace Platform {

ObservableBool::ObservableBool(bool value)
    : cell_(MakeShared<ObservableCell>(value ? 1 : 0)), value_(cell_->Address()) {}

ObservableBool::~ObservableBool() = default;

void ObservableBool::SetValue(bool value) { cell_->Set(value ? 1 : 0); }

}  // namespace Platform
