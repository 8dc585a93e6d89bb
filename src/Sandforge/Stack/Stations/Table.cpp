/*
 * Moves items one at a time between a carrier's stack and the station's pile, and keeps the bought
 * flag in the settings store. The put and get overloads look up the pile, pick the top item or one
 * of a given type, and leave the move itself to HandOver. When the pile reference yields null,
 * transfers do nothing and the counts read as 0. Init makes the station known to the shared state,
 * but the purchase flag can be read before Init has run.
 */
#include "Sandforge/Stack/Stations/Table.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Sound/SoundNames.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

void Table::Describe(Platform::TypeBuilder<Table>& b) {
    b.Field("_actionForPlayer", &Table::_actionForPlayer)
        .Field("_actionForAI", &Table::_actionForAI)
        .Field("_typeSwappingProduct", &Table::_typeSwappingProduct)
        .Field("_tableType", &Table::_tableType)
        .Field("_tableSwap", &Table::_tableSwap)
        .Field("_stackPlace", &Table::_stackPlace)
        .Field("_pointForDeliver", &Table::_pointForDeliver)
        .Field("_price", &Table::_price)
        .Range(0, 1000000000)
        .Field("_createAnimator", &Table::_createAnimator)
        .Value("isDeliverOnWay", &Table::isDeliverOnWay)
        .Value("IsOpen", [](const Table& t) { return t.IsOpen(); })
        .Value("Count", [](const Table& t) { return t.Count(); })
        .Value("MaxCountStack", [](const Table& t) { return t.MaxCountStack(); })
        .Value("TypeSwappingProduct", [](const Table& t) { return t.TypeSwappingProduct(); });
}

const std::string& Table::PurchaseKey() const {
    // The key is built once and then kept, so the name and shared state found on the first call
    // decide it from then on. Without a shared state the bare object name serves as the key.
    if (purchaseKey_.empty()) {
        // Also asked before the station starts: the level entry opens zones first.
        const StackSharedState* shared = data != nullptr ? data : StackSharedState::Get(GetWorld());
        purchaseKey_ = shared != nullptr ? shared->PurchaseKey(gameObject().Name()) : gameObject().Name();
    }
    return purchaseKey_;
}

// The default of 0 makes a station with no stored entry count as closed.
bool Table::IsOpen() const { return GetWorld().Settings().GetInt(PurchaseKey(), 0) > 0; }

void Table::SetIsOpen(bool open) { GetWorld().Settings().SetInt(PurchaseKey(), open ? 1 : 0); }

int Table::Count() const {
    const Stackable* pile = _stackPlace.Get();
    return pile != nullptr ? pile->CurrentCountStack.Value() : 0;
}

int Table::MaxCountStack() const {
    const Stackable* pile = _stackPlace.Get();
    return pile != nullptr ? pile->MaxCountStack.Value() : 0;
}

void Table::SetMaxCountStack(int max) {
    // Without a pile the new maximum is dropped, and MaxCountStack goes on returning 0.
    if (Stackable* pile = _stackPlace.Get()) pile->MaxCountStack = max;
}

glm::vec3 Table::PointForDeliver() const {
    const Platform::Transform* point = _pointForDeliver.Get();
    return point != nullptr ? point->Position() : transform().Position();
}

Platform::ObservableInt* Table::GetStackCount() {
    Stackable* pile = _stackPlace.Get();
    // The pointer leads into the pile itself, so it must not be used after the pile is destroyed.
    return pile != nullptr ? &pile->CurrentCountStack : nullptr;
}

void Table::HandOver(StackObject* item, Stackable& from, Stackable& to, bool isSorted) {
    // The receiver is asked first, and the source lets go only once PutObject has returned true.
    // In the opposite order a refusal would leave the item in neither stack.
    if (item != nullptr && to.PutObject(item)) from.RemoveObject(item, isSorted);
}

void Table::PutToStack(StackObject* stack) {
    Stackable* pile = _stackPlace.Get();
    if (stack != nullptr && pile != nullptr) pile->PutObject(stack);
}

void Table::PutToStack(Stackable* fromStack) {
    Stackable* pile = _stackPlace.Get();
    if (fromStack == nullptr || pile == nullptr) return;
    // A null item needs no test here because HandOver ignores it.
    HandOver(fromStack->GetProduct(), *fromStack, *pile, false);
}

void Table::PutToStack(ProductType type, Stackable* fromStack) {
    if (type == ProductType::Everything) {
        // This call is virtual, so a station that overrides the untyped put also handles requests
        // for Everything.
        PutToStack(fromStack);
        return;
    }
    Stackable* pile = _stackPlace.Get();
    if (fromStack == nullptr || pile == nullptr) return;
    // The wanted item may lie in the middle of a carrier's stack: the items above close the gap.
    HandOver(fromStack->GetProduct(type), *fromStack, *pile, true);
}

void Table::GetFromStack(Stackable* toStack) {
    Stackable* pile = _stackPlace.Get();
    // Both ends are checked before they are dereferenced, since HandOver takes references and
    // cannot test for a missing stack.
    if (toStack == nullptr || pile == nullptr) return;
    HandOver(pile->GetProduct(), *pile, *toStack, false);
}

// Works as the typed put in the other direction, with the pile as the source; this implementation
// ignores the last argument.
void Table::GetFromStack(ProductType type, Stackable* toStack, bool /*isFromHit*/) {
    if (type == ProductType::Everything) {
        GetFromStack(toStack);
        return;
    }
    Stackable* pile = _stackPlace.Get();
    if (toStack == nullptr || pile == nullptr) return;
    HandOver(pile->GetProduct(type), *pile, *toStack, false);
}

void Table::EnableCreateAnimate() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    // The animator is optional: without one the station still becomes active and the purchase is
    // still stored.
    if (Platform::Animator* animator = _createAnimator.Get()) animator->SetEnabled(true);
    SetIsOpen(true);
}

void Table::Init() {
    // From here on PurchaseKey uses this pointer instead of asking the world for the shared state.
    data = StackSharedState::Get(GetWorld());
    if (data != nullptr) data->AddTable(this);
    // This does not depend on the shared state, so a station that could not register still gives
    // its pile the landing sound.
    if (Stackable* pile = _stackPlace.Get())
        pile->SetLandFeedback(GetWorld().GetAudio().Find(SoundNames::kLand), false);
}

}  // namespace Sandforge
