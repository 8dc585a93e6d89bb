#pragma once
// One object below a canvas as the HUD draws it: the object and its widget components,
// found once when the canvas's widget list is built (null where the object has none).
/// Entries point into the canvas's subtree; the list is rebuilt before use whenever that
/// subtree gains or loses an object or a component.

namespace Platform {

class Button;
class GameObject;
class Image;
class Text;
class Transform;
class UIRect;

struct CanvasWidget {
    const GameObject* object = nullptr;
    const Transform* node = nullptr;
    const UIRect* rect = nullptr;
    const Button* button = nullptr;
    const Image* image = nullptr;
    /// A flat text; a 3D label (Text3D) below a canvas is drawn as a label, not here.
    const Text* text = nullptr;
};

}  // namespace Platform
