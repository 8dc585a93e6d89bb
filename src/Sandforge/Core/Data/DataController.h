#pragma once
// A short-lived accessor of the shared Data of one world: it loads the data asset at its
// path ("Data/Database" unless given another) from the world's resources. The resource
// cache gives the same object for the same path, so every controller of a world yields
// the same Data.
/// Components make one when they are created or start and keep only its Data.

#include <string>

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class Data;

class DataController {
public:
    static constexpr const char* kDefaultPath = "Data/Database";

    explicit DataController(Platform::World& world);
    DataController(Platform::World& world, std::string connectionString);

    /// The shared state, or null when the resource is missing or is not a Data.
    Data* GetData() const { return data_; }

private:
    std::string connectionString_;
    Data* data_ = nullptr;
};

}  // namespace Sandforge
