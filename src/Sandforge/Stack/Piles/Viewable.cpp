/*
 * Gives the count views their shared plumbing: the link between canvas and main camera, a guarded
 * on/off switch, and an error for views that show no counts.
 */
#include "Sandforge/Stack/Piles/Viewable.h"

#include <stdexcept>
#include <string>

#include "Platform/Graphics/Camera.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Scene/TypeInfo.h"
#include "Platform/UI/Canvas.h"

namespace Sandforge {

void Viewable::Describe(Platform::TypeBuilder<Viewable>& b) { b.Field("_canvas", &Viewable::_canvas); }

void Viewable::Init() {
    _camera.Reset(Platform::Camera::Main(GetWorld()));
    if (Platform::Canvas* canvas = _canvas.Get()) canvas->SetWorldCamera(_camera.Get());
}

void Viewable::NotImplemented(const char* operation) const {
    // The message names the registered type where there is one, so a shared throw still tells
    // which kind of view was asked.
    const std::string type = Type() != nullptr ? Type()->Name() : "Viewable";
    throw std::logic_error(type + "::" + operation + " is not implemented");
}

void Viewable::SetCanvasEnabled(bool enabled) {
    // Touches the canvas just when its state differs, so callers may repeat the same request
    // freely.
    Platform::Canvas* canvas = _canvas.Get();
    if (canvas != nullptr && canvas->Enabled() != enabled) canvas->SetEnabled(enabled);
}

}  // namespace Sandforge
