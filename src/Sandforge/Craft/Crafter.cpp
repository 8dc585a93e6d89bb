/*
 * Runs one endless routine that asks CanCraft every frame, adds the frame time while the answer is
 * true and calls Craft once the total passes _craftTime. CanCraft also drives the animator and the
 * smoke, so what the player sees follows the same test as the timer. Craft relies on that test
 * having passed just before it in the same step, since it uses the three tables without checking
 * them for null.
 */
#include "Sandforge/Craft/Crafter.h"

#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/Data/PoolManager.h"
#include "Sandforge/Pool/PoolObjectBase.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Sandforge {

void Crafter::Describe(Platform::TypeBuilder<Crafter>& b) {
    b.Field("_craftTime", &Crafter::_craftTime)
        .Field("_vaseTable", &Crafter::_vaseTable)
        .Field("_fruitTable", &Crafter::_fruitTable)
        .Field("_swapTable", &Crafter::_swapTable)
        .Field("_point", &Crafter::_point)
        .Field("_createrAnimator", &Crafter::_createrAnimator)
        .Field("_fxSmoke", &Crafter::_fxSmoke)
        .Value("ItemsMade", &Crafter::itemsMade_);
}

void Crafter::Start() {
    _data = DataController(GetWorld()).GetData();
    Lifetime().Add(GetWorld().Ticker().StartRoutine(TryCraft(), &gameObject()));
}

Platform::Routine Crafter::TryCraft() {
    const Platform::Time& time = GetWorld().GetTime();
    double elapsed = 0.0;
    for (;;) {
        if (CanCraft()) {
            // Time grows only while crafting is possible: if an ingredient runs out at 1.0 of 1.5
            // seconds, the count pauses there and 0.5 remains when it returns.
            elapsed += time.DeltaTime();
            if (Platform::Time::Passed(elapsed, _craftTime)) {
                Craft();
                // The excess is dropped, so one long frame makes one product at most.
                elapsed = 0.0;
            }
        }
        co_await Platform::NextFrame{};
    }
}

bool Crafter::CanCraft() {
    const Table* vase = _vaseTable.Get();
    const Table* fruit = _fruitTable.Get();
    const Table* output = _swapTable.Get();
    const bool can = vase != nullptr && fruit != nullptr && output != nullptr && vase->Count() != 0 &&
                     fruit->Count() != 0 && output->Count() < output->MaxCountStack();
    SetAnimAndFx(can);
    crafting_ = can;
    return can;
}

void Crafter::SetAnimAndFx(bool value) {
    if (Platform::Animator* animator = _createrAnimator.Get();
        animator != nullptr && animator->GetBool(create_) != value) {
        animator->SetBool(create_, value);
    }
    // The smoke switches itself off when its effect has played.
    if (Platform::GameObject* smoke = _fxSmoke.Get(); value && smoke != nullptr && !smoke->ActiveInHierarchy()) {
        smoke->SetActive(true);
    }
}

void Crafter::Craft() {
    Table& output = *_swapTable.Get();
    _vaseTable->GetFromStack(nullptr);
    _fruitTable->GetFromStack(nullptr);
    if (_data == nullptr) return;
    // The output table decides what is made, through its swapping product type.
    PoolObjectBase* product = _data->Pool().GetProduct(output.TypeSwappingProduct());
    if (product == nullptr) return;
    if (const Platform::Transform* point = _point.Get()) product->transform().SetPosition(point->Position());
    output.PutToStack(product->gameObject().GetComponent<StackObject>());
    // Reached only when a product was put out, so failed attempts are not counted.
    ++itemsMade_;
}

}  // namespace Sandforge
