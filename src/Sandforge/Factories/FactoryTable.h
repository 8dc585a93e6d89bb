#pragma once
// A factory station: its own pile is the sand input; while sand lies there a work routine
// turns one sand item per production interval into a new product on the exit table, and
// the factory shows its working look (effects, animators, work materials).
/// The data asset is shared with every factory of the same asset; the exit table is a
/// station of its own that carriers take the products from. At most one work routine runs.

#include <string>
#include <vector>

#include "Platform/Core/Routine.h"
#include "Platform/Core/SubscriptionBag.h"
#include "Platform/Graphics/Material.h"
#include "Sandforge/Stack/Stations/Table.h"

namespace Platform {
class GameObject;
class MeshRenderer;
}  // namespace Platform

namespace Sandforge {

class FactoryGlass;
class FactoryView;

class FactoryTable final : public Table {
public:
    FactoryGlass* Factory() const { return _factory; }
    Table* ExitTable() const { return _exitTable.Get(); }
    /// Products this factory has placed on its exit table in this run.
    int ItemsMade() const { return itemsMade_; }
    bool InWork() const { return _inWork; }

    /// A carrier gives sand: only landed items count, and nothing is taken into a full input.
    void PutToStack(ProductType type, Stackable* fromStack) override;
    using Table::PutToStack;

    void Start() override;
    void OnApplicationQuit() override;

    static void Describe(Platform::TypeBuilder<FactoryTable>& b);

private:
    void TryToStartWork();
    Platform::Routine Working();
    void CreateProduct();
    void SetActiveOrDeactiveFX(bool value);
    void SetMaterials();
    void RefreshLevelView();

    FactoryGlass* _factory = nullptr;
    Platform::Ref<Table> _exitTable;
    Platform::Ref<Platform::Transform> _pointForExitProduct;
    std::vector<Platform::Ref<Platform::GameObject>> _effects;
    std::vector<Platform::Ref<Platform::Animator>> _workingAnim;
    std::vector<Platform::Material> _coldMaterials;
    std::vector<Platform::Material> _workMaterials;
    std::vector<Platform::Ref<Platform::MeshRenderer>> _meshRenderers;
    /// Optional label of the level, shown as "level/levels" counting from 1.
    Platform::Ref<FactoryView> _levelView;
    Platform::SubscriptionBag disposable_;
    std::string startLine_;
    std::string stopLine_;
    bool _inWork = false;
    int itemsMade_ = 0;
};

}  // namespace Sandforge
