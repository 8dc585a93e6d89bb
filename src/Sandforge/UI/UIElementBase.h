#pragma once
// Base of the HUD screens (main, progress, win, lose): set up once by UIController through
// one of the two Initialize slots, shown and hidden by switching the screen's own object.
/// A screen that does not support a slot throws std::logic_error from it.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Sandforge {

class Data;

class UIElementBase : public Platform::Component {
public:
    virtual void Initialize() = 0;
    virtual void Initialize(Data* data) = 0;

    void Show();
    void Hide();

    static void Describe(Platform::TypeBuilder<UIElementBase>& b);

protected:
    /// What the unsupported slots throw.
    [[noreturn]] void NotImplemented(const char* operation) const;
};

}  // namespace Sandforge
