#pragma once
// A virtual X server (Xvfb) on a free display number, for tests that need the game in a
// real window whose frames follow the clock; stopped with the object.

#include <sys/types.h>

#include <string>

namespace SandforgeTest {

class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// The display (":99"); empty when no server could be started.
    const std::string& Name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace SandforgeTest
