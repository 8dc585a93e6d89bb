/*
 * Works through a queue of station tasks. StatWorking starts the chain: SetTask takes the front
 * task and walks to its point, Swap notices the station among the touched ones and starts a single
 * wait, and the end of that wait calls SetTask again. _onPlace keeps it to one wait per task, and
 * OnWay stays true until SetTask finds the queue empty.
 */
#include "Sandforge/Delivers/DeliverWorkerAI.h"

#include <algorithm>

#include "Platform/Core/World.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Delivers/DeliverSharedState.h"

namespace Sandforge {

void DeliverWorkerAI::Describe(Platform::TypeBuilder<DeliverWorkerAI>& b) {
    b.Field("_move", &DeliverWorkerAI::_move).Value("_onPlace", &DeliverWorkerAI::_onPlace);
}

void DeliverWorkerAI::Start() {
    Init();
    if (data != nullptr) data->AddDeliver(this);
    // Zeros stand when there is no shared state or the carrier is neither seller nor worker: such
    // a carrier can hold nothing and gets speed 0.
    int holdCount = 0;
    float speed = 0.0f;
    if (data != nullptr && (GetDeliverType() == DeliverType::Seller || GetDeliverType() == DeliverType::Worker)) {
        const PropertyDeliver& record = GetDeliverType() == DeliverType::Seller ? data->SellerProperty()
                                                                                : data->WorkerProperty();
        holdCount = record.holdCount;
        speed = record.speed;
    }
    if (Stackable* hands = HandStack()) hands->MaxCountStack = holdCount;
    if (Stackable* backpack = BackpackStack()) backpack->MaxCountStack = holdCount;
    if (agent != nullptr) agent->SetSpeed(speed);
}

void DeliverWorkerAI::StatWorking() {
    // A busy worker with tasks still queued is left alone, since the end of its wait will fetch
    // the next one.
    if (!Tasks.empty() && OnWay) return;
    OnWay = true;
    SetTask();
}

void DeliverWorkerAI::SetTask() {
    // Releases the station just served before currentTask_ is overwritten and the reference to it
    // is lost.
    if (Table* finished = currentTask_.table.Get()) finished->isDeliverOnWay = false;
    if (!Tasks.empty()) {
        currentTask_ = Tasks.front();
        Tasks.pop_front();
        // Allows one new wait for the new task. When the queue is empty the flag is left as it is,
        // so trading on at the finished station starts no further wait.
        _onPlace = false;
        SetMove(currentTask_.point);
        return;
    }
    // The finished task stays current: standing on in its station's volume keeps trading there.
    OnWay = false;
    SetMove(RandomPosition());
}

// One draw serves all three axes: with r = 2, (10, 0, 5) becomes (12, 2, 7).
glm::vec3 DeliverWorkerAI::RandomPosition() {
    const float r = static_cast<float>(GetWorld().GetRandom().Range(-3, 3));
    return transform().Position() + glm::vec3(r, r, r);
}

void DeliverWorkerAI::SetMove(glm::vec3 point) {
    DeliverMove* move = _move.Get();
    if (AgentMover* mover = move != nullptr ? move->Mover() : nullptr) mover->MoveToPos(point);
}

void DeliverWorkerAI::Swap() {
    if (GetDeliverType() == DeliverType::Worker && CheckTablesForGetSand()) {
        StartWaiting();
        return;
    }
    // No trade takes place in passing: until the task's own station is touched, other stations are
    // ignored even if their action matches.
    Table* own = currentTask_.table.Get();
    if (own == nullptr || std::find(TablesTo.begin(), TablesTo.end(), own) == TablesTo.end()) return;
    StartWaiting();
    // Every touched station with the task's action is served, not only the task's own.
    for (std::size_t i = 0; i < TablesTo.size(); ++i) {
        Table* table = TablesTo[i];
        if (table->ActionForAI() == currentTask_.action) SwitchTable(*table);
    }
}

void DeliverWorkerAI::StartWaiting() {
    if (_onPlace) return;
    _onPlace = true;
    GetWorld().Ticker().StartRoutine(WaitingForGetPut(), &gameObject());
}

bool DeliverWorkerAI::CheckTablesForGetSand() {
    if (currentTask_.action != TableAction::get) return false;
    for (const Table* table : TablesTo) {
        if (table->ActionForAI() == TableAction::get && table->TypeSwappingProduct() == ProductType::Sand) {
            // Replaces the task's duration, so 2 becomes 5 and so does 8. A wait already running
            // picks up the new value at its next step.
            currentTask_.duration = kSandWait;
            return true;
        }
    }
    return false;
}

Platform::Routine DeliverWorkerAI::WaitingForGetPut() {
    // The duration is read at every step: a worker's sand wait may stretch it.
    for (double t = 0.0; StillWaiting(t, currentTask_.duration);) co_await Platform::NextFrame{};
    SetTask();
}

// Trades only if the stack can take part: putting needs at least one item, getting needs room.
// With a limit of 3, a stack of 2 may take and a stack of 3 may not.
void DeliverWorkerAI::SwitchTable(Table& table) {
    Stackable* stack = table.TableSwap() == FromSwap::hands ? HandStack() : BackpackStack();
    if (stack == nullptr) return;
    switch (table.ActionForAI()) {
        case TableAction::put:
            if (stack->CurrentCountStack > 0) PutToStack(table, table.TypeSwappingProduct(), stack);
            break;
        case TableAction::get:
            if (stack->CurrentCountStack < stack->MaxCountStack) {
                GetFromStack(table, table.TypeSwappingProduct(), stack);
            }
            break;
        case TableAction::nothing: break;
    }
}

}  // namespace Sandforge
