#pragma once
// A weak handle from one component to another object or component: it reads as null
// once its target has been destroyed. Copyable, no ownership, no allocation.
/// Refers to objects of a world only (its table tells whether the target still exists);
/// a handle to an object that has joined no world reads as null.

#include <cstdint>

#include "Platform/Core/GenerationTable.h"
#include "Platform/Core/Object.h"

namespace Platform {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { Reset(target); }  // NOLINT: implicit by design, like a pointer

    void Reset(T* target = nullptr) {
        ptr_ = target;
        table_ = nullptr;
        if (target != nullptr) {
            const Object& object = *target;
            table_ = object.Generations();
            slot_ = object.Slot();
            generation_ = object.Generation();
        }
    }

    T* Get() const { return table_ != nullptr && table_->IsAlive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    /// True when the handle was set to something, alive or not (a field left empty reads false).
    bool WasSet() const { return ptr_ != nullptr; }

private:
    T* ptr_ = nullptr;
    const GenerationTable* table_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace Platform
