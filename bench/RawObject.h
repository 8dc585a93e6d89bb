#pragma once
// The baseline of the component update figures: a bare polymorphic object with one
// virtual Update. Its only implementation lives in RawObject.cpp, out of the compiler's
// sight at the call site, so a loop over RawObject pointers makes real virtual calls, as
// the engine's update loop does (the compiler would otherwise devirtualize and inline).

#include <memory>

namespace Bench {

class RawObject {
public:
    virtual ~RawObject() = default;
    virtual void Update() = 0;

    /// One heap-allocated object whose Update bumps a counter, like a minimal component.
    static std::unique_ptr<RawObject> MakeCounter();
};

}  // namespace Bench
