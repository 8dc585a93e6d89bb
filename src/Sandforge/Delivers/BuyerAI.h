#pragma once
// The carrier of the computer-driven customers. A buyer waits hidden at its home spot;
// sent by the dispatcher it shows itself, takes one product from a sell table into its
// hands, pays once at the cash desk, walks home and, ten seconds after setting off for
// home, drops the product (back to its pool) and hides again, free for the next trip.
/// Registers with the dispatcher on start; its waiting routines and home timer belong to
/// its object.

#include <glm/vec3.hpp>

#include "Platform/Core/Routine.h"
#include "Sandforge/Delivers/Deliver.h"
#include "Sandforge/Movable/DeliverMove.h"

namespace Platform {
class GameObject;
}  // namespace Platform

namespace Sandforge {

class BuyerAI final : public Deliver {
public:
    /// Seconds from taking the home task to hiding, wherever the buyer is by then.
    static constexpr float kHomeTime = 10.0f;

    void Start() override;
    void StatWorking() override;
    void Swap() override;

    /// Appends the walk back to where the buyer stands now.
    void AddTaskToHome();
    void SetTask();
    void SetMove(glm::vec3 point);
    /// One exchange with the current task's station: take at a sell table, pay elsewhere.
    void SwitchTable(Table& table);
    /// Drops the product in hand and frees the buyer.
    void ClearHands();
    void HideModel();
    void ShowModel();
    void GetFromStack(Table& table, ProductType type, Stackable* stack) { table.GetFromStack(type, stack, false); }
    void PutToStack(Table& table, ProductType type, Stackable* stack) { table.PutToStack(type, stack); }

    /// Products this buyer has taken from sell tables in this run.
    int ItemsTaken() const { return itemsTaken_; }

    static void Describe(Platform::TypeBuilder<BuyerAI>& b);

private:
    Platform::Routine WaitingForGetPut();

    Platform::Ref<DeliverMove> _move;
    Task currentTask_;
    Platform::Ref<Platform::GameObject> _model;
    bool _onPlace = false;
    int _countCash = 1;
    int itemsTaken_ = 0;
};

}  // namespace Sandforge
