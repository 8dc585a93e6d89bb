#pragma once
// The popup over a crafting station that asks for both inputs: shown only while both of
// its input piles are empty. Watches the two counts itself, once per frame.
/// Never a Stackable's view: RefreshValue throws std::logic_error.

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Sandforge {

class CraftTableView final : public Viewable {
public:
    void Start() override;
    void RefreshValue(int currentValue, int maxValue) override;
    /// An empty pile may show the popup, then a non-empty one hides it again.
    void EnableOrDisablePopup(int value, int value1);

    static void Describe(Platform::TypeBuilder<CraftTableView>& b);

private:
    /// Watches `watched`, passing its new count first and the other pile's count second.
    void Watch(Stackable& watched, const Platform::Ref<Stackable>& other);

    Platform::Ref<Stackable> _stackCraft_0;
    Platform::Ref<Stackable> _stackCraft_1;
};

}  // namespace Sandforge
