#pragma once
// The cash desk of a sales point: buyers pay here for the product they took from a sell
// table, each payment a cash item worth the product's price on the desk's cash pile, and
// the player standing at the desk collects the cash, one item per frame and a clink each,
// into money. It
// also picks, every `_delay` seconds, which product the next buyer wants.
/// The collection routine runs until the pile is empty, whether the player stays or not;
/// at most one runs at a time.

#include "Platform/Audio/SoundId.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Sandforge {

class BuyTable final : public Table {
public:
    /// Money taken from the cash pile into the player's money in this run.
    int MoneyEarned() const { return moneyEarned_; }
    /// Payments that placed a cash item on the pile in this run.
    int Payments() const { return payments_; }

    /// A buyer pays with the product on top of `fromStack`, which stays there; `type` is unused.
    /// A stack that no buyer carries pays nothing: a worker or seller sent here, or one that
    /// passes by, makes no cash from the goods in its hands.
    void PutToStack(ProductType type, Stackable* fromStack) override;
    /// Nothing is handed out at a cash desk.
    void GetFromStack(Stackable* toStack) override;
    using Table::GetFromStack;
    using Table::PutToStack;

    void Start() override;

    static void Describe(Platform::TypeBuilder<BuyTable>& b);

private:
    void SetRandomProduct();
    Platform::Routine GetMoney();

    int _maxCount = 99;
    double _delay = 5.0;
    Platform::Ref<Platform::GameObject> _fx;
    Platform::SubscriptionBag disposables_;
    int moneyEarned_ = 0;
    int payments_ = 0;
    Platform::SoundId cashSound_ = Platform::kNoSound;
};

}  // namespace Sandforge
