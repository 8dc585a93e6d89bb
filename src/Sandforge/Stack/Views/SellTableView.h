#pragma once
// The popup over a sell table that asks for goods: shown exactly while the table's pile
// is empty. Watches the pile's count itself, once per frame.
/// Never a Stackable's view: RefreshValue throws std::logic_error.

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Stack/Piles/Stackable.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Sandforge {

class SellTableView final : public Viewable {
public:
    void Start() override;
    void RefreshValue(int currentValue, int maxValue) override;
    /// 0 shows the popup, 1 or more hides it, a negative count changes nothing.
    void EnableOrDisablePopup(int value);

    static void Describe(Platform::TypeBuilder<SellTableView>& b);

private:
    Platform::Ref<Stackable> _stack;
};

}  // namespace Sandforge
