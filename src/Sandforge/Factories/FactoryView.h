#pragma once
// A "current/max" label of a factory drawn in the 3D scene: the factory table shows its
// level on it (the piles show their counts through their StackableView).

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Platform/UI/Text3D.h"

namespace Sandforge {

class FactoryView final : public Platform::Component {
public:
    void RefreshText(int current, int max);

    static void Describe(Platform::TypeBuilder<FactoryView>& b);

private:
    Platform::Ref<Platform::Text3D> _info_t;
};

}  // namespace Sandforge
