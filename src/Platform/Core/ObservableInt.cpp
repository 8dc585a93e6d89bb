/*
 * Forwards writes to a shared cell and keeps a pointer to its integer for inline reads.
 */
#include "Platform/Core/ObservableInt.h"

#include "Platform/Core/ObservableCell.h"

namespace Platform {

ObservableInt::ObservableInt(int value) : cell_(MakeShared<ObservableCell>(value)), value_(cell_->Address()) {}

ObservableInt::~ObservableInt() = default;

void ObservableInt::SetValue(int value) { cell_->Set(value); }

}  // namespace Platform
