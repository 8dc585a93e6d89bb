/*
 * Hides the counting object in an unnamed namespace, so other files get one only through
 * MakeCounter.
 */
#include "RawObject.h"

namespace Bench {
namespace {

class RawCounter final : public RawObject {
public:
    void Update() override { ++turns_; }

private:
    int turns_ = 0;
};

}  // namespace

std::unique_ptr<RawObject> RawObject::MakeCounter() { return std::make_unique<RawCounter>(); }

}  // namespace Bench
