/*
 * Runs a cash desk in two halves that meet at its pile. PutToStack turns a buyer's product into a
 * cash item of the same price and places it there; GetMoney, started by the trigger handler when
 * the player stands at the desk, empties the pile into the player's money. A repeating timer
 * separately draws the next wanted product. The subscription bag holds the running collection and
 * so also serves as the busy flag.
 */
#include "Sandforge/Stack/Stations/BuyTable.h"

#include <algorithm>
#include <climits>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Sound/SoundNames.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/StackSharedState.h"
#include "Sandforge/Stack/Stations/Carrier.h"

namespace Sandforge {

namespace {

// An item whose product is missing or is not a GlassProduct is worth 0, so it can still be paid
// with or collected without adding money.
int PriceOf(StackObject& item) {
    const auto* product = dynamic_cast<const GlassProduct*>(item.Product());
    return product != nullptr ? product->price : 0;
}

}  // namespace

void BuyTable::Describe(Platform::TypeBuilder<BuyTable>& b) {
    b.Field("_maxCount", &BuyTable::_maxCount)
        .Range(0, 1000)
        .Field("_delay", &BuyTable::_delay)
        .Field("_fx", &BuyTable::_fx)
        .Value("MoneyEarned", &BuyTable::moneyEarned_)
        .Value("Payments", &BuyTable::payments_);
}

void BuyTable::Start() {
    Init();
    // Set unconditionally: unlike in CourierTable and SwapTable, a `_maxCount` of 0 is passed on
    // to the pile too.
    SetMaxCountStack(_maxCount);
    Platform::World& world = GetWorld();
    cashSound_ = world.GetAudio().Find(SoundNames::kCash);
    Lifetime().Add(world.Ticker().Repeat(_delay, *this, [this] { SetRandomProduct(); }));
    // The handler is called again while the player stays inside, so a filled bag must block a
    // second routine on the same pile. Once GetMoney clears the bag, a player still standing there
    // can start another collection.
    Lifetime().Add(world.Physics().OnTriggerStay(gameObject(), [this](Platform::Collider& other) {
        const Carrier* carrier = other.gameObject().GetComponent<Carrier>();
        if (carrier == nullptr || !carrier->IsPlayer() || disposables_.Count() > 0) return;
        disposables_.Add(GetWorld().Ticker().StartRoutine(GetMoney(), &gameObject()));
    }));
}

void BuyTable::SetRandomProduct() {
    if (isDeliverOnWay) return;  // the buyer on its way keeps the wanted type
    // Without shared data the draw is made as for level 0.
    const int level = data != nullptr ? data->ProgressLevel() : 0;
    SetTypeSwappingProduct(static_cast<ProductType>(DrawProductNumber(GetWorld().GetRandom(), level)));
}

void BuyTable::PutToStack(ProductType /*type*/, Stackable* fromStack) {
    Stackable* pile = StackPlace();
    if (data == nullptr || fromStack == nullptr || pile == nullptr) return;
    const Carrier* payer = fromStack->gameObject().GetComponentInParent<Carrier>();
    // The stack may sit on a child object of the carrier, hence the search through the parents.
    if (payer == nullptr || !payer->IsBuyer()) return;
    // The cash item is drawn before it is known whether the buyer holds anything, so each failure
    // from here on has to switch it off again.
    PoolObjectBase* pooled = data->GetProduct(ProductType::Money);
    auto* cash = dynamic_cast<GlassProduct*>(pooled);
    StackObject* paidWith = fromStack->GetProduct();
    StackObject* cashItem = cash != nullptr ? cash->gameObject().GetComponent<StackObject>() : nullptr;
    if (cashItem == nullptr || paidWith == nullptr) {
        // Nothing to place: the item the pool switched on goes straight back.
        if (pooled != nullptr) pooled->SetActive(false);
        return;
    }
    // The price travels on the cash item itself: a product priced 30 makes cash priced 30, and
    // GetMoney later credits 30. Pooled items are reused, so it must be set on every payment.
    cash->price = PriceOf(*paidWith);
    cash->transform().SetPosition(PointForDeliver());
    if (pile->PutObject(cashItem)) {
        ++payments_;
        return;
    }
    // A full pile refuses it: back to the pool rather than left lying outside every pile.
    cash->SetActive(false);
}

void BuyTable::GetFromStack(Stackable* /*toStack*/) { Platform::Log::Info("Nothing"); }

Platform::Routine BuyTable::GetMoney() {
    Stackable& pile = *StackPlace();
    // Remembered because the pile is empty by the end; a collection that began with nothing shows
    // no effect and sends no message.
    const int startCount = pile.CurrentCountStack;
    Platform::AudioSystem& audio = GetWorld().GetAudio();
    // Each clink of one collection rings a little higher than the last.
    float pitch = 1.0f;
    // The count is read afresh each round, so cash paid in during the collection is gathered by
    // the same run.
    while (pile.CurrentCountStack > 0) {
        // An item still flying in counts but cannot be taken yet: wait for it to land.
        if (StackObject* item = pile.GetProduct()) {
            pile.RemoveObject(item, false);
            const int price = PriceOf(*item);
            // Compares before adding, so the sum cannot overflow: with 20 left below INT_MAX, a
            // price of 50 gives INT_MAX.
            moneyEarned_ = price > INT_MAX - moneyEarned_ ? INT_MAX : moneyEarned_ + price;
            if (data != nullptr) data->AddMoney(price);
            audio.PlayAt(cashSound_, item->transform().Position(), pitch);
            // Starting from 1.0, the clinks ring at 1.03, 1.0609 and so on; the 17th reaches the
            // 1.6 ceiling and later ones stay there.
            pitch = std::min(pitch * 1.03f, 1.6f);
            // Switching off gives the item back to the pool, so its price and position are read
            // before this.
            item->gameObject().SetActive(false);
        }
        co_await Platform::NextFrame{};
    }
    if (startCount > 0) {
        if (Platform::GameObject* fx = _fx.Get()) fx->SetActive(true);
        GetWorld().Bus().Publish(MessageService::Create(this, StateGame::GET_MONEY));
    }
    // Empties the busy flag; while the bag holds anything the trigger handler starts no new
    // collection.
    disposables_.Clear();
}

}  // namespace Sandforge
