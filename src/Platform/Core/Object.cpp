#include "Platform/Core/Object.h"

#include "Platform/Core/GenerationTable.h"

namespace Platform {

void Object::Join(GenerationTable& table) {
    table_ = &table;
    slot_ = table.Take();
    generation_ = table.GenerationOf(slot_);
}

Object::~Object() {
    if (table_ != nullptr) table_->Release(slot_);
}

}  // namespace Platform
