/*
 * Two basic switches do the work, one for the object and one for its animator, and the others call
 * them. Each first checks that there is something to turn off, so repeated calls change nothing.
 */
#include "Sandforge/Presentation/DisableMe.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Scene/TypeBuilder.h"

namespace Sandforge {

void DisableMe::Describe(Platform::TypeBuilder<DisableMe>& b) {
    // The names are registered exactly as spelled; a lookup by name needs the same string.
    b.Method("SetDisabaleGameObject", &DisableMe::SetDisabaleGameObject);
    b.Method("DisableAnimator", &DisableMe::DisableAnimator);
    b.Method("SetDisableAnimator", &DisableMe::SetDisableAnimator);
    b.Method("SetDisableAnimatorAndGameObject", &DisableMe::SetDisableAnimatorAndGameObject);
}

void DisableMe::SetDisabaleGameObject() {
    // Tests the object's own flag, so an object under an inactive parent is still switched off
    // itself.
    if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

void DisableMe::DisableAnimator() {
    Platform::Animator* animator = gameObject().GetComponent<Platform::Animator>();
    if (animator != nullptr && animator->Enabled()) animator->SetEnabled(false);
}

void DisableMe::SetDisableAnimatorAndGameObject() {
    // The animator has its own enabled flag, so activating the object again does not by itself
    // turn the animator back on.
    DisableAnimator();
    SetDisabaleGameObject();
}

}  // namespace Sandforge
