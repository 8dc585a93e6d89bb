#pragma once
// The task dispatcher: turns station watchers' requests into errands for computer-driven
// carriers. It picks the first idle carrier of the requested kind, the first registered
// station that can partner the requesting one, marks both as served and queues a take-then-
// give pair of tasks. Cash desks are for buyers alone: a worker or seller never goes to one.
// Every 2 seconds it sends idle sellers that still hold items to the bin.
/// Owned by Data, for the world it was made for. Stations and carriers register on start; the lists
/// hold weak handles, so a station or carrier of a scene that has gone is skipped.
/// Its subscriptions belong to an anchor object made in the active scene on the first
/// registration of each level, so they last as long as the level that uses them.

#include <vector>

#include "Platform/Core/Ref.h"
#include "Sandforge/Core/NotifyController/TableAction.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class World;
}  // namespace Platform

namespace Sandforge {

class Deliver;
class FollowTask;
class Table;
class TaskAnchor;

class TaskManager {
public:
    /// Period of the idle-seller sweep.
    static constexpr double kLazySellerPeriod = 2.0;

    explicit TaskManager(Platform::World& world);
    TaskManager(const TaskManager&) = delete;
    TaskManager& operator=(const TaskManager&) = delete;
    ~TaskManager();

    /// Registers a station (once); the first registration of either kind in a level makes
    /// the subscriptions.
    void AddTable(Table* table);
    void RemoveTable(Table* table);
    /// Registers a computer-driven carrier (once).
    void AddDeliver(Deliver* deliver);
    /// A worker or seller of the level is at work (registered and active).
    bool HasHelpers() const;

private:
    /// Subscribes for the active scene's level.
    void Init();
    void CheckDelivers(TableAction action, FollowTask* task);
    void SetTaskToDeliver(TableAction action, Deliver& deliver);
    bool CheckTable(const Table& table, const Table& requestTable, TableAction action) const;
    Table* GetSellerTable(ProductType typeProduct) const;
    void AddTaskToDeliver(Deliver& deliver, Table& table, Table& requestTable);
    void CreateTask(Deliver& deliver, Table& table) const;
    void CheckForLazySeller();
    Table* GetGarbageTable() const;

    std::vector<Platform::Ref<Deliver>> _delivers;
    std::vector<Platform::Ref<Table>> tables_;
    FollowTask* task_ = nullptr;
    /// Seconds a carrier stays at each station of a task it is given.
    static constexpr float kDuraction = 2.0f;
    Platform::World& world_;
    Platform::Ref<TaskAnchor> anchor_;
};

}  // namespace Sandforge
