#pragma once
// The courier: a carrier that places product orders. On an order from the level entry it
// walks to its spot beside its own station, showing the product over its head and an arrow.
/// Once the station holds exactly the ordered count it walks off, pays for the goods
/// (GET_MONEY) and a few seconds later empties the station through its backpack, discarding
/// the items. An order still open at the next call is abandoned. It trades through no swap
/// and ignores tasks.
/// Timers and emptying routines belong to the courier's object and end with it.

#include <optional>

#include "Platform/Audio/SoundId.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Sandforge/BorderArrows/BorderArrow.h"
#include "Sandforge/BorderArrows/BorderArrowFactory.h"
#include "Sandforge/Delivers/Deliver.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Sandforge {

class CourierTable;
class CourierView;
class DeliverMove;

class DeliverCourierAI final : public Deliver {
public:
    /// Seconds from a completed order to leaving and paying, and to emptying the station.
    static constexpr double kLeaveDelay = 1.0;
    static constexpr double kClearDelay = 7.0;
    /// Seconds from an abandon to hiding the body, and to being ready for a new order.
    static constexpr double kHideDelay = 5.0;
    static constexpr double kResetDelay = 30.0;

    /// An order has been placed and not yet reset by an abandon.
    bool currentTask = false;

    void Start() override;
    void Swap() override {}
    void StatWorking() override {}

    /// Places an order of `count` items of `productType`, or abandons the open one;
    /// ignored while the courier is on its way.
    void SetTask(int count, ProductType productType);
    void SetMove(const Platform::Transform* point);
    /// A station count equal to the ordered count completes the order; an empty station never does.
    void CheckCount(int count);
    void GiveMoney();

    /// Orders filled in this run, and what the courier paid for them.
    int OrdersCompleted() const { return ordersCompleted_; }
    int MoneyEarned() const { return moneyEarned_; }
    /// What is on show while an order is open: the station to fill, the ordered product and count.
    CourierTable* OrderTable() const { return _table.Get(); }
    bool OrderOpen() const { return currentTask && !OnWay && !completed_; }
    ProductType OrderedProduct() const { return ordered_; }
    int OrderedCount() const;
    BorderArrow* Arrow() const { return arrow_.Get(); }

    static void Describe(Platform::TypeBuilder<DeliverCourierAI>& b);

private:
    /// Moves the station's items into the backpack one per frame, then discards them;
    /// `reportMissing` logs a backpack that counts an item it does not list.
    Platform::Routine Clear(bool reportMissing);
    void StartClear(bool reportMissing);
    void MakeArrow();
    void Abandon();

    Platform::Ref<DeliverMove> _move;
    Platform::Ref<CourierTable> _table;
    Platform::Ref<CourierView> _view;
    Platform::Ref<Platform::Transform> _pointForDeliver;
    Platform::Ref<Platform::Transform> _homePoint;
    Platform::Ref<Platform::GameObject> _model;
    std::optional<BorderArrowFactory> arrowFactory_;
    Platform::Ref<BorderArrow> arrow_;

    ProductType ordered_ = ProductType::Everything;
    /// The open order has been filled; the courier waits for the next call to reset.
    bool completed_ = false;
    int ordersCompleted_ = 0;
    int moneyEarned_ = 0;
    Platform::SoundId cashSound_ = Platform::kNoSound;
};

}  // namespace Sandforge
