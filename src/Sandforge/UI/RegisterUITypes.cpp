/*
 * Tells the type registry about the UI components, giving for each its class, its base and its
 * string name. The five screens name UIElementBase as their base; the controller, panels and
 * effects name Platform::Component directly.
 */
#include "Sandforge/UI/RegisterUITypes.h"

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/UI/Banner.h"
#include "Sandforge/UI/FloatingText.h"
#include "Sandforge/UI/MoveUIElement.h"
#include "Sandforge/UI/PauseController.h"
#include "Sandforge/UI/SettingsPanel.h"
#include "Sandforge/UI/TitleCameraDrift.h"
#include "Sandforge/UI/UIController.h"
#include "Sandforge/UI/UIElementBase.h"
#include "Sandforge/UI/UILose.h"
#include "Sandforge/UI/UIMain.h"
#include "Sandforge/UI/UIProgress.h"
#include "Sandforge/UI/UIProgressView.h"
#include "Sandforge/UI/UIWelcome.h"
#include "Sandforge/UI/UIWin.h"

namespace Sandforge {

void RegisterUITypes(Platform::TypeRegistry& registry) {
    // Registered as abstract, as the shared base of the screens, and placed ahead of the entries
    // that refer to it.
    registry.RegisterAbstract<UIElementBase, Platform::Component>("UIElementBase");
    registry.RegisterComponent<UIController, Platform::Component>("UIController");
    registry.RegisterComponent<UIMain, UIElementBase>("UIMain");
    registry.RegisterComponent<UIWin, UIElementBase>("UIWin");
    registry.RegisterComponent<UILose, UIElementBase>("UILose");
    registry.RegisterComponent<UIWelcome, UIElementBase>("UIWelcome");
    registry.RegisterComponent<UIProgress, UIElementBase>("UIProgress");
    // Despite the name it shares with UIProgress, this one is registered as a plain component and
    // not as a screen.
    registry.RegisterComponent<UIProgressView, Platform::Component>("UIProgressView");
    registry.RegisterComponent<MoveUIElement, Platform::Component>("MoveUIElement");
    registry.RegisterComponent<SettingsPanel, Platform::Component>("SettingsPanel");
    registry.RegisterComponent<PauseController, Platform::Component>("PauseController");
    registry.RegisterComponent<FloatingText, Platform::Component>("FloatingText");
    registry.RegisterComponent<Banner, Platform::Component>("Banner");
    registry.RegisterComponent<TitleCameraDrift, Platform::Component>("TitleCameraDrift");
}

}  // namespace Sandforge
