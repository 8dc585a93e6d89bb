/*
 * Runs one product order at a time as a small state machine over currentTask, completed_ and
 * OnWay. SetTask opens an order and sets the station's capacity to the ordered count; CheckCount,
 * fed by the station's observed count, recognises the full station and sets timers for leaving,
 * paying and emptying. A filled order keeps currentTask set, so the next accepted SetTask goes to
 * Abandon, whose last timer makes the courier ready for a new order. OnWay blocks SetTask while
 * either sequence is under way.
 */
#include "Sandforge/Delivers/DeliverCourierAI.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/NotifyController/MessageService.h"
#include "Sandforge/Delivers/DeliverSharedState.h"
#include "Sandforge/Movable/DeliverMove.h"
#include "Sandforge/Sound/SoundNames.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Stations/CourierTable.h"
#include "Sandforge/Stack/Views/CourierView.h"

namespace Sandforge {

void DeliverCourierAI::Describe(Platform::TypeBuilder<DeliverCourierAI>& b) {
    b.Field("_move", &DeliverCourierAI::_move)
        .Field("_table", &DeliverCourierAI::_table)
        .Field("_view", &DeliverCourierAI::_view)
        .Field("_pointForDeliver", &DeliverCourierAI::_pointForDeliver)
        .Field("_homePoint", &DeliverCourierAI::_homePoint)
        .Field("_model", &DeliverCourierAI::_model)
        .Value("currentTask", &DeliverCourierAI::currentTask)
        .Value("OrdersCompleted", &DeliverCourierAI::ordersCompleted_)
        .Value("MoneyEarned", &DeliverCourierAI::moneyEarned_);
}

void DeliverCourierAI::Start() {
    Init();
    cashSound_ = GetWorld().GetAudio().Find(SoundNames::kCash);
    // The factory must exist before MakeArrow, which dereferences the optional without a check.
    arrowFactory_.emplace(GetWorld());
    MakeArrow();
    if (data != nullptr) data->AddDeliver(this);
    if (Platform::GameObject* model = _model.Get()) model->SetActive(false);
    if (CourierTable* table = _table.Get()) {
        if (const Platform::ObservableInt* count = table->GetStackCount()) {
            Lifetime().Add(GetWorld().Ticker().Observe(*count, [this](int value) { CheckCount(value); }));
        }
    }
}

void DeliverCourierAI::MakeArrow() {
    BorderArrow* arrow = arrowFactory_->CreateArrow();
    // The reference is reset even to null, so SetTask can see that there is no arrow and try
    // again.
    arrow_.Reset(arrow);
    if (arrow == nullptr) return;
    arrow->SetTarget(&transform());
    arrow->SetUnactive();
}

int DeliverCourierAI::OrderedCount() const {
    const CourierTable* table = _table.Get();
    return table != nullptr ? table->MaxCountStack() : 0;
}

// A call that finds an order set, open or filled, only abandons it and drops its own arguments:
// after an order for 5, a call for 3 places nothing, and the 3 must be asked for again once the
// reset is over.
void DeliverCourierAI::SetTask(int count, ProductType productType) {
    if (OnWay) return;
    if (currentTask) {
        Abandon();
        return;
    }
    currentTask = true;
    completed_ = false;
    ordered_ = productType;
    if (CourierTable* table = _table.Get()) {
        // The capacity doubles as the order size: CheckCount compares against it, so with 5
        // ordered the counts 1 to 4 do nothing and 5 completes the order.
        table->SetMaxCountStack(count);
        table->SetTypeSwappingProduct(productType);
    }
    if (CourierView* view = _view.Get()) {
        view->SetSprite(productType);
        view->HideOrShowUI(true);
    }
    SetMove(_homePoint.Get());
    if (Platform::GameObject* model = _model.Get(); model != nullptr && !model->ActiveInHierarchy()) {
        model->SetActive(true);
    }
    if (!arrow_) MakeArrow();
    if (BorderArrow* arrow = arrow_.Get()) arrow->SetActive();
}

// Counted from the call, the courier walks off at 0 s, its body is hidden at 5 s, and at 30 s the
// station starts to empty and the flags are reset. The body stays hidden on the walk home until
// SetTask shows it again.
void DeliverCourierAI::Abandon() {
    SetMove(_pointForDeliver.Get());
    OnWay = true;
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    Lifetime().Add(ticker.Timer(kHideDelay, [this] {
        if (Platform::GameObject* model = _model.Get()) model->SetActive(false);
    }));
    Lifetime().Add(ticker.Timer(kResetDelay, [this] {
        StartClear(false);
        SetMove(_homePoint.Get());
        OnWay = false;
        currentTask = false;
        completed_ = false;
    }));
    if (CourierView* view = _view.Get()) view->HideOrShowUI(false);
    if (BorderArrow* arrow = arrow_.Get()) arrow->SetUnactive();
}

void DeliverCourierAI::SetMove(const Platform::Transform* point) {
    DeliverMove* move = _move.Get();
    AgentMover* mover = move != nullptr ? move->Mover() : nullptr;
    if (mover != nullptr && point != nullptr) mover->MoveToPos(point->Position());
}

void DeliverCourierAI::CheckCount(int count) {
    const CourierTable* table = _table.Get();
    // An empty station fills no order, whatever its capacity (a level may leave it at 0).
    if (table == nullptr || count <= 0 || count != table->MaxCountStack()) return;
    OnWay = true;
    // The count check at start-up may see a full station without any order placed.
    if (currentTask && !completed_) ++ordersCompleted_;
    // Marks an order as filled so that a second full count is not added to ordersCompleted_; with
    // no order placed it stays false.
    completed_ = currentTask;
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    // Paying at 1 s has to come before emptying at 7 s, because GiveMoney takes the amount from
    // the goods still lying on the station.
    Lifetime().Add(ticker.Timer(kLeaveDelay, [this] {
        SetMove(_pointForDeliver.Get());
        GiveMoney();
        if (CourierView* view = _view.Get()) view->HideOrShowUI(false);
        if (BorderArrow* arrow = arrow_.Get()) arrow->SetUnactive();
    }));
    Lifetime().Add(ticker.Timer(kClearDelay, [this] {
        StartClear(true);
        // Only OnWay is released here; currentTask and completed_ stay set, so OrderOpen remains
        // false.
        OnWay = false;
    }));
}

void DeliverCourierAI::GiveMoney() {
    // The courier pays for what lies on its station when it announces the payment.
    const CourierTable* table = _table.Get();
    const int value = table != nullptr ? table->ProductsValue() : 0;
    if (value > 0 && data != nullptr) {
        data->AddMoney(value);
        // The test subtracts instead of adding so that it cannot overflow itself: with 2147483600
        // earned and 100 to add, 100 exceeds the remaining 47 and the total stops at 2147483647.
        moneyEarned_ = value > 2147483647 - moneyEarned_ ? 2147483647 : moneyEarned_ + value;
        GetWorld().GetAudio().PlayAt(cashSound_, transform().Position());
    }
    // The message goes out even when nothing was paid.
    GetWorld().Bus().Publish(MessageService::Create(this, StateGame::GET_MONEY));
}

void DeliverCourierAI::StartClear(bool reportMissing) {
    GetWorld().Ticker().StartRoutine(Clear(reportMissing), &gameObject());
}

Platform::Routine DeliverCourierAI::Clear(bool reportMissing) {
    // The station is looked up at every step: it may be gone by the next frame.
    for (CourierTable* table = _table.Get(); table != nullptr && table->Count() > 0; table = _table.Get()) {
        if (Stackable* backpack = BackpackStack()) table->GetFromStack(backpack);
        co_await Platform::NextFrame{};
    }
    // Discarding begins once the station is empty; the backpack too is looked up anew at each
    // step.
    for (Stackable* backpack = BackpackStack(); backpack != nullptr && backpack->CurrentCountStack > 0;
         backpack = BackpackStack()) {
        if (StackObject* item = backpack->GetProduct()) {
            backpack->RemoveObject(item, false);
            item->gameObject().SetActive(false);
        } else if (reportMissing) {
            Platform::Log::Debug("Not product");
        }
        co_await Platform::NextFrame{};
    }
}

}  // namespace Sandforge
