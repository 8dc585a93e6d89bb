#pragma once
// The part of every item that piles care about: where the next item of a vertical pile
// sits on top of it, and whether a movement routine currently owns its position.
/// `isBusy` is set and cleared by one movement routine at a time; others wait for it.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class PoolObjectBase;

class StackObject final : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> upPoint;
    bool isBusy = false;

    /// Where the next item of a pile rests on this one: `upPoint`, or the item itself.
    Platform::Transform& UpPoint();
    /// The product component of the same object, found on first use and kept.
    PoolObjectBase* Product();

    static void Describe(Platform::TypeBuilder<StackObject>& b);

private:
    PoolObjectBase* product_ = nullptr;
};

}  // namespace Sandforge
