#pragma once
// A work station of the level: where items change hands between a carrier and the
// station's own pile. Says what the player and computer-driven carriers do here, which
// product it trades and which carrier stack it serves; keeps its purchase flag in the
// settings store under its scene-object name (within the site's key); registers with the
// task dispatcher.
/// The table refers to its pile (a Stackable on its own object); carriers refer to tables.
/// Each transfer moves at most one item; a refused transfer changes nothing.

#include <string>

#include <glm/vec3.hpp>

#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/NotifyController/TableAction.h"
#include "Sandforge/Pool/ProductType.h"
#include "Sandforge/Stack/Stations/FromSwap.h"
#include "Sandforge/Stack/Stations/TableType.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Sandforge {

class StackObject;
class StackSharedState;
class Stackable;

class Table : public Platform::Component {
public:
    /// A computer-driven carrier has been sent here and has not finished with it yet.
    bool isDeliverOnWay = false;

    /// The purchase flag, persisted under the scene-object name within the current site.
    bool IsOpen() const;
    void SetIsOpen(bool open);
    int Price() const { return _price; }
    TableAction ActionForPlayer() const { return _actionForPlayer; }
    TableAction ActionForAI() const { return _actionForAI; }
    TableType GetTableType() const { return _tableType; }
    FromSwap TableSwap() const { return _tableSwap; }
    ProductType TypeSwappingProduct() const { return _typeSwappingProduct; }
    void SetTypeSwappingProduct(ProductType type) { _typeSwappingProduct = type; }
    /// Items on the pile plus items flying to it; negative at the quarry.
    int Count() const;
    int MaxCountStack() const;
    void SetMaxCountStack(int max);
    /// Where carriers are sent: the delivery point, or the table itself without one.
    glm::vec3 PointForDeliver() const;

    /// Offers a new item to the pile; a refused item stays where it is.
    void PutToStack(StackObject* stack);
    /// Takes the top item of `fromStack` onto the pile.
    virtual void PutToStack(Stackable* fromStack);
    /// Takes the topmost item of `type` out of `fromStack` (closing its gap) onto the pile;
    /// Everything means the untyped put.
    virtual void PutToStack(ProductType type, Stackable* fromStack);
    /// Gives the top item of the pile to `toStack`.
    virtual void GetFromStack(Stackable* toStack);
    /// Gives the topmost item of `type` to `toStack`; Everything means the untyped get.
    virtual void GetFromStack(ProductType type, Stackable* toStack, bool isFromHit);

    /// The pile's count itself, for callers that want change notifications; null once the
    /// pile is gone (or when the table has none).
    Platform::ObservableInt* GetStackCount();
    /// Shows the bought station: activates it, plays its appearance and stores the flag.
    void EnableCreateAnimate();

    static void Describe(Platform::TypeBuilder<Table>& b);

protected:
    /// Takes the shared state and registers with the dispatcher; every station calls it on start.
    void Init();
    Stackable* StackPlace() const { return _stackPlace.Get(); }
    /// Moves `item` from `from` to `to` when `to` accepts it.
    static void HandOver(StackObject* item, Stackable& from, Stackable& to, bool isSorted);
    /// Where the purchase flag is stored: made on first use, once the site is known.
    const std::string& PurchaseKey() const;

    TableAction _actionForPlayer = TableAction::nothing;
    TableAction _actionForAI = TableAction::nothing;
    ProductType _typeSwappingProduct = ProductType::Everything;
    TableType _tableType = TableType::Resources;
    FromSwap _tableSwap = FromSwap::hands;
    Platform::Ref<Stackable> _stackPlace;
    Platform::Ref<Platform::Transform> _pointForDeliver;
    int _price = 0;
    Platform::Ref<Platform::Animator> _createAnimator;
    StackSharedState* data = nullptr;

private:
    mutable std::string purchaseKey_;
};

}  // namespace Sandforge
