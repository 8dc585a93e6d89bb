#pragma once
// Points the tutorial's arrow at a place the first time a watched stack receives items,
// with an instruction of its own, and lets go (arrow hidden, text cleared) when that stack
// is emptied again. Once it has pointed, "isTake" is stored as 0 and it retires at every
// later start. It never touches a tutorial that has already been removed.

#include <string>
#include <string_view>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class TutorTask;

class FollowTutor final : public Platform::Component {
public:
    /// Settings key: 0 once the watched stack has had items (default 1).
    static constexpr std::string_view kTakeKey = "isTake";

    void Start() override;
    /// Hides the arrow, clears the text and retires.
    void StopFollow();

    static void Describe(Platform::TypeBuilder<FollowTutor>& b);

private:
    void OnCount(int count);
    /// Stops watching for good; the component stays on its object, switched off.
    void Retire();

    Platform::Ref<Stackable> _table;
    Platform::Ref<TutorTask> _tutor;
    std::string _text;
    Platform::Ref<Platform::Transform> _target;
    Platform::SubscriptionBag disposable_;
    bool _isTake = false;
};

}  // namespace Sandforge
