#pragma once
// A crafting machine: while both inputs hold an item and the output has room, it
// accumulates crafting time, and each time the time passes `_craftTime` it consumes the
// top item of each input and puts a new product of the output's type on the output.
// Without an ingredient or room it waits and keeps the time accumulated so far.
/// Its routine runs for as long as the component exists.

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Routine.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Sandforge {

class Data;
class Table;

class Crafter final : public Platform::Component {
public:
    void Start() override;

    /// Products made in this run.
    int ItemsMade() const { return itemsMade_; }
    /// Crafting now: what its animation and smoke show.
    bool IsCrafting() const { return crafting_; }
    Table* VaseTable() const { return _vaseTable.Get(); }
    Table* FruitTable() const { return _fruitTable.Get(); }
    Table* SwapTable() const { return _swapTable.Get(); }

    static void Describe(Platform::TypeBuilder<Crafter>& b);

private:
    Platform::Routine TryCraft();
    void Craft();
    /// Both inputs hold an item and the output has room; also shows it (animator, smoke).
    bool CanCraft();
    void SetAnimAndFx(bool value);

    float _craftTime = 1.5f;
    Platform::Ref<Table> _vaseTable;
    Platform::Ref<Table> _fruitTable;
    Platform::Ref<Table> _swapTable;
    Platform::Ref<Platform::Transform> _point;
    int create_ = Platform::Animator::StringToHash("Create_b");
    Platform::Ref<Platform::Animator> _createrAnimator;
    Platform::Ref<Platform::GameObject> _fxSmoke;
    Data* _data = nullptr;
    int itemsMade_ = 0;
    bool crafting_ = false;
};

}  // namespace Sandforge
