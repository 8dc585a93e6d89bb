#pragma once
// A short-lived accessor of the shared Data: it loads the data asset at its path
// ("Data/Database" unless given another). The resource cache gives the same object for the
// same path, so every controller yields the same Data.
/// Components make one when they are created or start and keep only its Data.

#include <string>

namespace Sandforge {

class Data;

class DataController {
public:
    static constexpr const char* kDefaultPath = "Data/Database";

    DataController();
    explicit DataController(std::string connectionString);

    /// The shared state, or null when the resource is missing or is not a Data.
    Data* GetData() const { return data_; }

private:
    std::string _connectionString;
    Data* data_ = nullptr;
};

}  // namespace Sandforge
