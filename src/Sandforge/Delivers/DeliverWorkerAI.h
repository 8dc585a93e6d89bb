#pragma once
// The carrier of hired workers and sellers. It has no will of its own: the dispatcher
// queues its tasks (as a rule take at one station, bring to another) and starts it.
/// It walks to each task's point, trades with the task's station once per swap period while
/// it stands there, leaves after the task's duration, and when the queue is empty walks to
/// a spot nearby and reports itself free. A worker sent for sand waits at any sand station
/// it touches and trades nothing: sand comes only from pickaxe hits.
/// Registers with the dispatcher on start; the waiting routine belongs to its object.

#include <glm/vec3.hpp>

#include "Platform/Core/Routine.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Movable/DeliverMove.h"

namespace Sandforge {

class DeliverWorkerAI final : public Deliver {
public:
    /// Seconds a worker stays at a sand station, whatever its task says.
    static constexpr float kSandWait = 5.0f;

    void Start() override;
    void StatWorking() override;
    void Swap() override;

    /// Takes the next task, or becomes free and walks to a spot nearby.
    void SetTask();
    /// A spot on the diagonal through the worker, up to three units either way.
    glm::vec3 RandomPosition();
    void SetMove(glm::vec3 point);
    /// One exchange with one station, with the stack the station works with.
    void SwitchTable(Table& table);
    /// The current task takes sand and a sand station is touched; stretches its wait to kSandWait.
    bool CheckTablesForGetSand();
    void GetFromStack(Table& table, ProductType type, Stackable* stack) { table.GetFromStack(type, stack, false); }
    void PutToStack(Table& table, ProductType type, Stackable* stack) { table.PutToStack(type, stack); }

    const Task& CurrentTask() const { return currentTask_; }

    static void Describe(Platform::TypeBuilder<DeliverWorkerAI>& b);

private:
    Platform::Routine WaitingForGetPut();
    void StartWaiting();

    Platform::Ref<DeliverMove> _move;
    Task currentTask_;
    bool _onPlace = false;
};

}  // namespace Sandforge
