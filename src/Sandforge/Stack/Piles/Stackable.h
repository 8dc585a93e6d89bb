#pragma once
// Any place that holds carried items: a carrier's hand and backpack stacks, a station's
// pile, the sinks. Keeps the items bottom first, publishes how many it holds (items still
// flying in included) and how many it may hold, and closes the gap an item taken out of
// the middle leaves. Where an accepted item goes is the concrete place's PutObject.
/// Items are pooled scene objects that outlive every pile; a pile refers to them, never owns them.
/// Movement routines belong to the pile's scene object and end with it.

#include <vector>

#include <glm/vec3.hpp>

#include "Platform/Audio/SoundId.h"
#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Sandforge {

class StackObject;
class Viewable;

class Stackable : public Platform::Component {
public:
    Platform::AnimationCurve curve;
    /// The items that have arrived, index 0 at the bottom.
    std::vector<StackObject*> Stacks;
    /// Items accepted and not yet removed, including those still flying in.
    Platform::ObservableInt CurrentCountStack{0};
    Platform::ObservableInt MaxCountStack{0};

    float SpeedToPlace() const { return _speedToPlace; }
    float SpeedToStack() const { return _speedToStack; }
    Platform::Transform* StackPoint() const { return _stackPoint.Get(); }
    Viewable* View() const { return _view.Get(); }

    /// Hands the item to this place; true means accepted: the place now moves the item and
    /// the caller must take it out of the stack it came from.
    virtual bool PutObject(StackObject* object) = 0;
    /// The top item, or null.
    virtual StackObject* GetProduct();
    virtual int GetLastIndexProduct();
    /// The topmost item of exactly this type (Everything is no wildcard), switched on; or null.
    virtual StackObject* GetProduct(ProductType type);
    /// Takes the item out; with `isSorted` the items above it move down to close the gap.
    virtual void RemoveObject(StackObject* stackObject, bool isSorted);

    /// The item at `index` (0 = bottom), or null when the index is past the top.
    StackObject* GetProduct(int index);
    void SortedStack(int start);
    int GetCount() const { return static_cast<int>(Stacks.size()); }
    /// Connects the counter display, if there is one.
    void Init();
    /// What an item landing here sounds like (its pitch rising with the pile's height) and
    /// whether it is felt as a light pulse; no sound by default.
    void SetLandFeedback(Platform::SoundId sound, bool pulse);

    static void Describe(Platform::TypeBuilder<Stackable>& b);

protected:
    /// The base of the pile; the place's own transform when the scene names none.
    Platform::Transform& StackPointOrSelf();
    float DeltaTime() const;
    Platform::Subscription Run(Platform::Routine routine);
    /// Counts the item in and starts its flight onto the top of the pile.
    bool AcceptOntoPile(StackObject* object, bool alignRotation);
    /// Takes an arriving item out of its parent (its world position kept), clears its
    /// rotation and returns where its flight starts.
    static glm::vec3 Detach(Platform::Transform& item);
    /// One step of a timed move: the item at fraction t / duration (clamped) from `from` to `to`.
    static void MoveAlong(Platform::Transform& item, glm::vec3 from, glm::vec3 to, double t, float duration);
    /// One frame of an item's flight onto this place, which takes _speedToPlace: while `t` is
    /// inside it puts the item that far along from `from` to `to` and returns true; after
    /// that it leaves the item where it is and returns false. A routine flies an item with
    /// `for (t = 0; PlaceFlightStep(..., t); t += DeltaTime()) co_await NextFrame{};`.
    bool PlaceFlightStep(Platform::Transform& item, glm::vec3 from, const Platform::Transform& to, double t) const;
    /// An item has settled here: its landing sound and pulse, if the pile has them.
    void Landed(const Platform::Transform& item);

    float _speedToPlace = 0.05f;
    float _speedToStack = 0.05f;
    Platform::Ref<Platform::Transform> _stackPoint;
    Platform::Ref<Viewable> _view;

private:
    Platform::SoundId landSound_ = Platform::kNoSound;
    bool landPulse_ = false;

    Platform::Routine PlaceOnPile(StackObject* item, bool alignRotation);
    Platform::Routine MoveToSort(int index);
};

}  // namespace Sandforge
