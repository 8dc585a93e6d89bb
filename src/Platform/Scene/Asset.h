#pragma once
// Base of data assets: plain objects with serialised fields, loaded by resource path and
// shared by reference for the whole process (the game's shared Data, factory assets).
/// Owned by the resource cache; never freed during play.

#include "Platform/Core/Object.h"

namespace Platform {

class TypeInfo;

class Asset : public Object {
public:
    ~Asset() override = default;
    /// Called once its serialised fields have been read.
    virtual void OnLoaded() {}
    const TypeInfo* Type() const { return type_; }
    void SetType(const TypeInfo* type) { type_ = type; }

protected:
    Asset() = default;

private:
    const TypeInfo* type_ = nullptr;
};

}  // namespace Platform
