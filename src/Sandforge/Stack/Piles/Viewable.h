#pragma once
// The in-world display of a pile's counts (a counter label, a popup, an order bubble),
// drawn into a world-space canvas seen through the main camera. A Stackable may have one;
// it is told the current and maximum count whenever either changes.
/// The canvas's enabled flag shows or hides the whole view.

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"

namespace Platform {
class Camera;
class Canvas;
}  // namespace Platform

namespace Sandforge {

class Viewable : public Platform::Component {
public:
    virtual void RefreshValue(int currentValue, int maxValue) = 0;

    /// Takes the main camera and makes it the camera of the canvas.
    void Init();
    Platform::Canvas* Canvas() const { return _canvas.Get(); }

    static void Describe(Platform::TypeBuilder<Viewable>& b);

protected:
    /// What the views that show no counts throw from RefreshValue.
    [[noreturn]] void NotImplemented(const char* operation) const;
    /// Switches the canvas on or off; does nothing without one.
    void SetCanvasEnabled(bool enabled);

    Platform::Ref<Platform::Canvas> _canvas;
    Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Sandforge
