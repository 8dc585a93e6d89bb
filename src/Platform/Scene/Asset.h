#pragma once
// Base of data assets: plain objects with serialised fields, loaded by resource path and
// shared by reference within one world (the game's shared Data, factory assets).
/// Owned by the resource cache of a world; never freed during play. Fields refer to an
/// asset by plain pointer: it lives as long as its world.

namespace Platform {

class TypeInfo;
class World;

class Asset {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;
    /// Called once its serialised fields have been read.
    virtual void OnLoaded() {}
    const TypeInfo* Type() const { return type_; }
    /// The world whose resources loaded the asset (its settings, scenes and services).
    World& GetWorld() const { return *world_; }
    /// Resources use: the asset's type and world, set before its fields are read.
    void SetOwner(const TypeInfo* type, World& world) {
        type_ = type;
        world_ = &world;
    }

protected:
    Asset() = default;

private:
    const TypeInfo* type_ = nullptr;
    World* world_ = nullptr;
};

}  // namespace Platform
