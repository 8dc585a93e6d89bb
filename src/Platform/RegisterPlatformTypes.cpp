/*
 * Fills the shared TypeRegistry with the platform's record and component types, each under a
 * string equal to its class name. A single function makes the calls in a fixed sequence that
 * carries two rules: a record goes in ahead of the types whose fields hold it, and a base
 * registered here goes in ahead of the types derived from it. A new type has to be placed by the
 * same rules.
 */
#include "Platform/RegisterPlatformTypes.h"

#include "Platform/AnimationClip.h"
#include "Platform/AnimationEvent.h"
#include "Platform/Animator.h"
#include "Platform/AnimatorCondition.h"
#include "Platform/AnimatorState.h"
#include "Platform/AnimatorTransition.h"
#include "Platform/BoxCollider.h"
#include "Platform/Button.h"
#include "Platform/Camera.h"
#include "Platform/CapsuleCollider.h"
#include "Platform/Canvas.h"
#include "Platform/FollowCamera.h"
#include "Platform/Image.h"
#include "Platform/Joystick.h"
#include "Platform/Material.h"
#include "Platform/MeshRenderer.h"
#include "Platform/NavMeshAgent.h"
#include "Platform/NavMeshObstacle.h"
#include "Platform/NavMeshSurface.h"
#include "Platform/SphereCollider.h"
#include "Platform/Text.h"
#include "Platform/Text3D.h"
#include "Platform/TypeRegistry.h"
#include "Platform/UIRect.h"

namespace Platform {

void RegisterPlatformTypes() {
    TypeRegistry& registry = TypeRegistry::Instance();
    // Records before the types whose fields hold them.
    registry.RegisterRecord<Material>("Material");
    registry.RegisterComponent<MeshRenderer, Component>("MeshRenderer");
    registry.RegisterComponent<Camera, Component>("Camera");
    // Animators: events inside clips, conditions inside transitions.
    registry.RegisterRecord<AnimationEvent>("AnimationEvent");
    registry.RegisterRecord<AnimationClip>("AnimationClip");
    registry.RegisterRecord<AnimatorState>("AnimatorState");
    registry.RegisterRecord<AnimatorCondition>("AnimatorCondition");
    registry.RegisterRecord<AnimatorTransition>("AnimatorTransition");
    // Comes last in its group, so the five animation records above are already registered when the
    // component is.
    registry.RegisterComponent<Animator, Component>("Animator");
    // Widgets, the joystick and the follow camera.
    registry.RegisterComponent<Canvas, Component>("Canvas");
    registry.RegisterComponent<UIRect, Component>("UIRect");
    registry.RegisterComponent<Text, Component>("Text");
    // The second type argument names the base. Text3D builds on Text, not directly on Component,
    // so this call stays below the one for Text.
    registry.RegisterComponent<Text3D, Text>("Text3D");
    registry.RegisterComponent<Image, Component>("Image");
    registry.RegisterComponent<Button, Component>("Button");
    registry.RegisterComponent<Joystick, Component>("Joystick");
    registry.RegisterComponent<FollowCamera, Component>("FollowCamera");
    // Physics volumes.
    registry.RegisterAbstract<Collider, Component>("Collider");
    registry.RegisterComponent<BoxCollider, Collider>("BoxCollider");
    // Like the box and the capsule, this names Collider as its base, which is why the abstract
    // entry precedes all three.
    registry.RegisterComponent<SphereCollider, Collider>("SphereCollider");
    registry.RegisterComponent<CapsuleCollider, Collider>("CapsuleCollider");
    // Navigation.
    registry.RegisterComponent<NavMeshSurface, Component>("NavMeshSurface");
    registry.RegisterComponent<NavMeshObstacle, Component>("NavMeshObstacle");
    registry.RegisterComponent<NavMeshAgent, Component>("NavMeshAgent");
}

}  // namespace Platform
