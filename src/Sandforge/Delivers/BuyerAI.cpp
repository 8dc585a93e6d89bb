/*
 * Drives one customer's trip. StatWorking adds the walk home behind the queued tasks and SetTask
 * sets off on the first one. While the buyer stands in a station's volume the base class's chain
 * calls Swap, which starts the task's wait on first contact and serves the station; when the wait
 * ends, SetTask moves on to the next task. The home task has no station, so a timer ends the trip
 * instead, and ClearHands marks the buyer free again.
 */
#include "Sandforge/Delivers/BuyerAI.h"

#include <algorithm>

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/DeliverSharedState.h"
#include "Sandforge/Stack/Piles/StackObject.h"

namespace Sandforge {

void BuyerAI::Describe(Platform::TypeBuilder<BuyerAI>& b) {
    b.Field("_move", &BuyerAI::_move)
        .Field("_model", &BuyerAI::_model)
        .Value("_onPlace", &BuyerAI::_onPlace)
        .Value("_countCash", &BuyerAI::_countCash)
        .Value("ItemsTaken", &BuyerAI::itemsTaken_);
}

void BuyerAI::Start() {
    Init();
    if (data != nullptr) data->AddDeliver(this);
    // Set here because UpdateProperty, called from Init, leaves a buyer's capacities alone.
    if (Stackable* hands = HandStack()) hands->MaxCountStack = 1;
    if (Stackable* backpack = BackpackStack()) backpack->MaxCountStack = 1;
    HideModel();
}

void BuyerAI::StatWorking() {
    if (!Tasks.empty() && OnWay) return;
    ShowModel();
    OnWay = true;
    // Queued before SetTask gets the buyer moving: home is the position it has at this moment, and
    // the task has to come last.
    AddTaskToHome();
    SetTask();
}

void BuyerAI::AddTaskToHome() { Tasks.push_back(Task{transform().Position(), kHomeTime, {}, TableAction::nothing}); }

void BuyerAI::SetTask() {
    // Takes the mark off the station just finished while currentTask_ still refers to it; a home
    // task has no station to unmark.
    if (Table* finished = currentTask_.table.Get()) finished->isDeliverOnWay = false;
    if (Tasks.empty()) return;
    currentTask_ = Tasks.front();
    Tasks.pop_front();
    // Lets the first Swap at the next station start that station's own wait.
    _onPlace = false;
    SetMove(currentTask_.point);
    if (currentTask_.action != TableAction::nothing) return;
    // Counted from setting off, not from arriving: a long way home ends hidden on the way.
    Lifetime().Add(GetWorld().Ticker().Timer(kHomeTime, [this] {
        ClearHands();
        HideModel();
    }));
}

void BuyerAI::SetMove(glm::vec3 point) {
    DeliverMove* move = _move.Get();
    if (AgentMover* mover = move != nullptr ? move->Mover() : nullptr) mover->MoveToPos(point);
}

void BuyerAI::Swap() {
    Table* own = currentTask_.table.Get();
    // The chain also runs while the buyer touches stations of other tasks, so it must be inside
    // its own one to go on.
    if (own == nullptr || std::find(TablesTo.begin(), TablesTo.end(), own) == TablesTo.end()) return;
    // Swap repeats for as long as the buyer stands here; a second wait would call SetTask twice
    // and skip a task.
    if (!_onPlace) {
        _onPlace = true;
        GetWorld().Ticker().StartRoutine(WaitingForGetPut(), &gameObject());
    }
    // Only the task's own station is served; others touched on the way are ignored.
    for (std::size_t i = 0; i < TablesTo.size(); ++i) {
        if (TablesTo[i] == own) SwitchTable(*own);
    }
}

Platform::Routine BuyerAI::WaitingForGetPut() {
    // The duration is read at every step: a worker's sand wait may stretch it.
    for (double t = 0.0; StillWaiting(t, currentTask_.duration);) co_await Platform::NextFrame{};
    SetTask();
}

void BuyerAI::SwitchTable(Table& table) {
    // Stations showing another action are left alone, sell tables included.
    if (table.ActionForAI() != TableAction::put) return;
    Stackable* hands = HandStack();
    if (hands == nullptr) return;
    if (table.GetTableType() == TableType::Sell) {
        // The hand's count shows whether an item arrived: from 0 to 1 counts as a sale, from 0 to
        // 0 does not, and the next Swap tries again.
        const int before = hands->CurrentCountStack;
        GetFromStack(table, table.TypeSwappingProduct(), hands);
        if (hands->CurrentCountStack > before) {
            ++itemsTaken_;
            if (data != nullptr) data->ProductSold(GetWorld().GetTime().TimeSinceStart());
        }
        return;
    }
    // The cash desk: one payment per trip, however many swap periods the buyer stands there.
    if (hands->CurrentCountStack > 0 && _countCash > 0) {
        PutToStack(table, table.TypeSwappingProduct(), hands);
        // ShowModel sets this back to 1 when the next trip starts.
        --_countCash;
    }
}

void BuyerAI::ClearHands() {
    // Cleared before looking for an item, so a buyer that comes home empty-handed is freed too.
    OnWay = false;
    Stackable* hands = HandStack();
    StackObject* item = hands != nullptr ? hands->GetProduct() : nullptr;
    if (item == nullptr) return;
    hands->RemoveObject(item, false);
    item->transform().SetParent(nullptr);
    item->gameObject().SetActive(false);
}

void BuyerAI::HideModel() {
    if (Platform::GameObject* model = _model.Get(); model != nullptr && model->ActiveSelf()) model->SetActive(false);
}

void BuyerAI::ShowModel() {
    _countCash = 1;
    if (Platform::GameObject* model = _model.Get(); model != nullptr && !model->ActiveSelf()) model->SetActive(true);
}

}  // namespace Sandforge
