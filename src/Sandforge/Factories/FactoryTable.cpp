/*
 * Runs a factory station's production cycle. PutToStack brings sand into the input pile and starts
 * the Working routine, which adds up frame time and calls CreateProduct once per interval. That
 * trades one sand item for a product on the exit table, or waits while the exit is full. The
 * routine ends when no landed sand is left, and the next accepted put starts it again. The
 * effects, animators and materials follow the cycle through _inWork.
 */
#include "Sandforge/Factories/FactoryTable.h"

#include <algorithm>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Factories/FactoryGlass.h"
#include "Sandforge/Factories/FactoryView.h"
#include "Sandforge/Products/GlassProduct.h"
#include "Sandforge/Stack/Piles/StackObject.h"
#include "Sandforge/Stack/Piles/Stackable.h"

namespace Sandforge {

void FactoryTable::Describe(Platform::TypeBuilder<FactoryTable>& b) {
    b.Field("_factory", &FactoryTable::_factory)
        .Field("_exitTable", &FactoryTable::_exitTable)
        .Field("_pointForExitProduct", &FactoryTable::_pointForExitProduct)
        .Field("_effects", &FactoryTable::_effects)
        .Field("_workingAnim", &FactoryTable::_workingAnim)
        .Field("_coldMaterials", &FactoryTable::_coldMaterials)
        .Field("_workMaterials", &FactoryTable::_workMaterials)
        .Field("_meshRenderers", &FactoryTable::_meshRenderers)
        .Field("_levelView", &FactoryTable::_levelView)
        .Value("_inWork", &FactoryTable::_inWork)
        .Value("ItemsMade", &FactoryTable::itemsMade_);
}

void FactoryTable::Start() {
    Init();
    if (_factory == nullptr) return;
    // Made once: the factory starts and stops many times, and a frame allocates nothing.
    startLine_ = "<color=#95F23C>" + gameObject().Name() + " starting to work</color>";
    stopLine_ = "<color=#FF8E00>" + gameObject().Name() + " has been stopped</color>";
    Platform::FrameTicker& ticker = GetWorld().Ticker();
    Lifetime().Add(ticker.Observe(_factory->MaxCountSand, [this](int max) { SetMaxCountStack(max); }));
    // Every level has its own capacity, so a new level shows as a new capacity.
    Lifetime().Add(ticker.Observe(_factory->MaxCountProduct, [this](int max) {
        // The asset's product capacity is the limit of the exit table's pile, while its sand
        // capacity above limits this station's own.
        if (Table* exit = _exitTable.Get()) exit->SetMaxCountStack(max);
        RefreshLevelView();
    }));
    // Comes after the subscriptions, which pass the capacities it sets on to the piles and the
    // label.
    _factory->LoadFactory();
}

void FactoryTable::RefreshLevelView() {
    FactoryView* view = _levelView.Get();
    if (view == nullptr) return;
    const int levels = _factory->LevelCount();
    // Levels count from 0 but are shown from 1: of four levels, level 0 shows as 1 of 4, and level
    // 9 is clamped to 3 and shows as 4 of 4.
    view->RefreshText(std::clamp(_factory->level, 0, levels - 1) + 1, levels);
}

void FactoryTable::OnApplicationQuit() {
    if (_factory != nullptr) _factory->SaveFactory();
}

void FactoryTable::PutToStack(ProductType type, Stackable* fromStack) {
    Stackable* input = StackPlace();
    // A source with no landed item ends the call before the base class moves anything.
    if (fromStack == nullptr || input == nullptr || fromStack->GetCount() == 0) return;
    if (input->CurrentCountStack >= input->MaxCountStack) return;
    Table::PutToStack(type, fromStack);
    // Also after a refused put: the routine may have stopped while sand was still flying in.
    TryToStartWork();
}

void FactoryTable::TryToStartWork() {
    // The bag holds the running routine, so a filled bag means that no second one may start.
    // Working empties it at its end; without that, no later put could start the factory again.
    if (disposable_.Count() > 0) return;
    disposable_.Add(GetWorld().Ticker().StartRoutine(Working(), &gameObject()));
}

Platform::Routine FactoryTable::Working() {
    const Platform::Time& time = GetWorld().GetTime();
    double elapsed = 0.0;
    Platform::Log::Info(startLine_);
    SetActiveOrDeactiveFX(true);
    // Only landed sand keeps the factory going: an item still flying in waits for the next put.
    while (StackPlace()->GetCount() > 0) {
        co_await Platform::NextFrame{};
        elapsed += time.DeltaTime();
        if (Platform::Time::Reached(elapsed, _factory->CreateSpeed())) {
            // Starts again from zero and drops the overshoot: with an interval of 1.5, a frame
            // that reaches 1.6 does not carry 0.1 over. A long frame therefore makes one product
            // at most.
            elapsed = 0.0;
            CreateProduct();
        }
    }
    SetActiveOrDeactiveFX(false);
    disposable_.Clear();
    Platform::Log::Info(stopLine_);
}

void FactoryTable::CreateProduct() {
    Table* exit = _exitTable.Get();
    // The exit is checked before a product is taken from the pool, so a full exit costs neither a
    // product nor sand.
    if (exit == nullptr || exit->Count() >= _factory->MaxCountProduct) {
        // Blocked: the idle look, no sand used; the routine tries again after the next interval.
        SetActiveOrDeactiveFX(false);
        return;
    }
    SetActiveOrDeactiveFX(true);
    GlassProduct* product = _factory->CreateProduct();
    // No product, no sand used: the pile stays as it is and the routine tries again after the next
    // interval.
    if (product == nullptr) return;
    if (const Platform::Transform* point = _pointForExitProduct.Get()) {
        product->transform().SetPosition(point->Position());
    }
    StackObject* item = product->gameObject().GetComponent<StackObject>();
    if (item == nullptr) return;
    Stackable* input = StackPlace();
    StackObject* sand = input->GetProduct();
    // The sand leaves the pile only once the product and its StackObject are known to exist.
    if (sand != nullptr) input->RemoveObject(sand, false);
    exit->PutToStack(item);
    ++itemsMade_;
    // Switched off only after it has left the input pile; a sand object that is already off is
    // left alone.
    if (sand != nullptr && sand->gameObject().ActiveSelf()) sand->gameObject().SetActive(false);
}

void FactoryTable::SetActiveOrDeactiveFX(bool value) {
    // Materials are swapped only when the state changes. The effects and animators below are
    // compared one by one with their own state, so one that disagrees with _inWork is still
    // corrected, and the repeated call at each interval changes nothing that already fits.
    if (_inWork != value) {
        _inWork = value;
        SetMaterials();
    }
    for (const Platform::Ref<Platform::GameObject>& effect : _effects) {
        if (effect && effect->ActiveSelf() != value) effect->SetActive(value);
    }
    for (const Platform::Ref<Platform::Animator>& animator : _workingAnim) {
        if (animator && animator->Enabled() != value) animator->SetEnabled(value);
    }
}

void FactoryTable::SetMaterials() {
    // Reads _inWork, so the flag must be set before this is called.
    const std::vector<Platform::Material>& materials = _inWork ? _workMaterials : _coldMaterials;
    for (const Platform::Ref<Platform::MeshRenderer>& renderer : _meshRenderers) {
        if (renderer) renderer->SetMaterials(materials);
    }
}

}  // namespace Sandforge
