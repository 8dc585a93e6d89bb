/*
 * Matches station requests with idle carriers. A MessageTask on the bus reaches CheckDelivers,
 * which picks the carrier; SetTaskToDeliver finds the partner station, and AddTaskToDeliver flags
 * both stations and queues the stops in walking order. A repeating timer feeds the same last step
 * for sellers left holding items. The lists are searched from the front, so registration order
 * decides who is served first, and each weak handle is checked before use.
 */
#include "Sandforge/Core/Data/TaskManager.h"

#include <algorithm>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Sandforge/Core/Data/TaskAnchor.h"
#include "Sandforge/Core/NotifyController/MessageTask.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Stack/Stations/BuyTable.h"
#include "Sandforge/Stack/Stations/GarbageTable.h"
#include "Sandforge/Stack/Stations/Table.h"
#include "Sandforge/Tasks/FollowTask.h"
#include "Sandforge/Tasks/Task.h"

namespace Sandforge {

TaskManager::TaskManager(Platform::World& world) : world_(world) {}

TaskManager::~TaskManager() {
    // The anchor's subscriptions call back into this object.
    if (TaskAnchor* anchor = anchor_.Get()) anchor->Lifetime().Clear();
}

// Only buyers pay at a cash desk, and only for what they took at a sell table: a worker or
// seller is never sent to one, nor sent on behalf of one.
static bool IsCashDesk(const Table& table) { return dynamic_cast<const BuyTable*>(&table) != nullptr; }

template <class T>
static void AddOnce(std::vector<Platform::Ref<T>>& list, T* item) {
    // Null and repeated entries are dropped, so a carrier or station holds one place in the search
    // order however often it registers.
    if (item == nullptr) return;
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

void TaskManager::AddTable(Table* table) {
    if (!anchor_) Init();
    AddOnce(tables_, table);
}

void TaskManager::RemoveTable(Table* table) { std::erase(tables_, table); }

void TaskManager::AddDeliver(Deliver* deliver) {
    if (!anchor_) Init();
    AddOnce(_delivers, deliver);
}

// Buyers do not count, nor do carriers that are switched off or whose scene has gone.
bool TaskManager::HasHelpers() const {
    return std::any_of(_delivers.begin(), _delivers.end(), [](const Platform::Ref<Deliver>& ref) {
        const Deliver* deliver = ref.Get();
        if (deliver == nullptr || !deliver->gameObject().ActiveInHierarchy()) return false;
        const DeliverType type = deliver->GetDeliverType();
        return type == DeliverType::Worker || type == DeliverType::Seller;
    });
}

// Callers run this only while the anchor handle is empty, so two live sets of subscriptions never
// answer the same request.
void TaskManager::Init() {
    // A new level: the stations and carriers of the one before are gone.
    std::erase_if(tables_, [](const Platform::Ref<Table>& table) { return !table; });
    std::erase_if(_delivers, [](const Platform::Ref<Deliver>& deliver) { return !deliver; });
    TaskAnchor* anchor = world_.ActiveScene().CreateObject("TaskManager").AddComponent<TaskAnchor>();
    anchor_.Reset(anchor);
    anchor->Lifetime().Add(world_.Bus().Subscribe<MessageTask>(
        [this](const MessageTask& message) { CheckDelivers(message.Action(), message.Sender()); }));
    anchor->Lifetime().Add(world_.Ticker().Repeat(kLazySellerPeriod, *anchor, [this] { CheckForLazySeller(); }));
}

// Only the first idle carrier of the right kind is tried: the search ends there even when no
// partner station is found, and the request is not kept for later.
void TaskManager::CheckDelivers(TableAction action, FollowTask* task) {
    if (task == nullptr) return;
    // SetTaskToDeliver reads the requester from this field, so it must be set before the loop.
    task_ = task;
    for (const Platform::Ref<Deliver>& ref : _delivers) {
        Deliver* deliver = ref.Get();
        if (deliver == nullptr || deliver->OnWay || deliver->GetDeliverType() != task->GetDeliverType()) continue;
        SetTaskToDeliver(action, *deliver);
        return;
    }
}

void TaskManager::SetTaskToDeliver(TableAction action, Deliver& deliver) {
    Table* requestTable = task_->gameObject().GetComponent<Table>();
    if (requestTable == nullptr) return;
    Table* partner = nullptr;
    if (deliver.GetDeliverType() == DeliverType::Buyer) {
        // A buyer's partner depends on the product alone; the requested action and the on-way
        // flags play no part.
        partner = GetSellerTable(requestTable->TypeSwappingProduct());
    } else {
        if (IsCashDesk(*requestTable)) return;
        for (const Platform::Ref<Table>& ref : tables_) {
            Table* table = ref.Get();
            if (table != nullptr && CheckTable(*table, *requestTable, action)) {
                partner = table;
                break;
            }
        }
    }
    if (partner != nullptr) AddTaskToDeliver(deliver, *partner, *requestTable);
}

// Tells whether a station can be the other end of a worker's or seller's errand: same product, a
// different action from the requested one, and neither station already being served.
bool TaskManager::CheckTable(const Table& table, const Table& requestTable, TableAction action) const {
    if (IsCashDesk(table)) return false;
    // The flag and type tests come first only because they are cheaper than reading the pile.
    if (table.TypeSwappingProduct() != requestTable.TypeSwappingProduct() || table.ActionForAI() == action ||
        requestTable.isDeliverOnWay || table.isDeliverOnWay) {
        return false;
    }
    // An empty source is refused; a negative count (the quarry's endless source) is not empty.
    if (action == TableAction::put && table.ActionForAI() == TableAction::get) return table.Count() != 0;
    // A full destination is refused.
    if (action == TableAction::get && table.ActionForAI() == TableAction::put) {
        // A pile of 8 with room for 8 is refused, while 7 of 8 is accepted.
        return table.Count() != table.MaxCountStack();
    }
    return true;
}

Table* TaskManager::GetSellerTable(ProductType typeProduct) const {
    for (const Platform::Ref<Table>& ref : tables_) {
        Table* table = ref.Get();
        // Needs at least one item really on the table; unlike in CheckTable, a negative count is
        // refused here.
        if (table != nullptr && table->GetTableType() == TableType::Sell && table->Count() >= 1 &&
            table->TypeSwappingProduct() == typeProduct) {
            return table;
        }
    }
    return nullptr;
}

// Raises both flags at once, which makes CheckTable refuse either station for another worker's or
// seller's errand while they stay up. The requester's own action then decides the order of the two
// stops.
void TaskManager::AddTaskToDeliver(Deliver& deliver, Table& table, Table& requestTable) {
    table.isDeliverOnWay = true;
    requestTable.isDeliverOnWay = true;
    switch (requestTable.ActionForAI()) {
        case TableAction::put:
            // The requester is to be given items, so the carrier visits the partner first to pick
            // them up.
            CreateTask(deliver, table);
            CreateTask(deliver, requestTable);
            break;
        case TableAction::get:
            // A buyer first takes its product at the sell table, then pays at the desk.
            if (deliver.GetDeliverType() == DeliverType::Buyer) {
                CreateTask(deliver, table);
                CreateTask(deliver, requestTable);
            } else {
                // Here the requester is the source: the carrier takes from it first, then delivers
                // to the partner.
                CreateTask(deliver, requestTable);
                CreateTask(deliver, table);
            }
            break;
        case TableAction::nothing: break;
    }
    // Comes after the switch so that both stops are already queued when the carrier is set going.
    deliver.StatWorking();
}

// Adds the stop at the back of the carrier's list, so the order of calls in AddTaskToDeliver is
// the order of the stops.
void TaskManager::CreateTask(Deliver& deliver, Table& table) const {
    deliver.Tasks.push_back(Task{table.PointForDeliver(), kDuraction, &table, table.ActionForAI()});
}

// Looks for sellers that are not on an errand but still have items in hand, and sends each to the
// bin; without a bin they are left as they are.
void TaskManager::CheckForLazySeller() {
    for (const Platform::Ref<Deliver>& ref : _delivers) {
        Deliver* deliver = ref.Get();
        if (deliver == nullptr || deliver->GetDeliverType() != DeliverType::Seller || deliver->OnWay) continue;
        const Stackable* hands = deliver->HandStack();
        if (hands == nullptr || hands->CurrentCountStack <= 0) continue;
        // The bin stands as both partner and requester. Its on-way flag is not tested here, so
        // several sellers can be sent to it in one sweep.
        if (Table* garbage = GetGarbageTable()) AddTaskToDeliver(*deliver, *garbage, *garbage);
    }
}

// Finds the bin by its class rather than by table type or product; the first one registered is
// used for every seller.
Table* TaskManager::GetGarbageTable() const {
    for (const Platform::Ref<Table>& ref : tables_) {
        if (auto* garbage = dynamic_cast<GarbageTable*>(ref.Get())) return garbage;
    }
    return nullptr;
}

}  // namespace Sandforge
