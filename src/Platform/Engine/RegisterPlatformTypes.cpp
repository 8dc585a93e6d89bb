/*
 * Fills a type registry with the engine layer's records and components, and keeps one sealed
 * registry of just these types for engines built without a list of their own. Registration runs
 * from the parts to the wholes: a record comes before the types that hold it, and a base before
 * the types derived from it. The shared registry is filled and sealed in one step before anyone
 * can see it, which is what the Engine constructor relies on when it refuses an unsealed one.
 */
#include "Platform/Engine/RegisterPlatformTypes.h"

#include "Platform/Animation/AnimationClip.h"
#include "Platform/Animation/AnimationEvent.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorCondition.h"
#include "Platform/Animation/AnimatorState.h"
#include "Platform/Animation/AnimatorTransition.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/FollowCamera.h"
#include "Platform/Graphics/Material.h"
#include "Platform/Graphics/MeshRenderer.h"
#include "Platform/Graphics/ParticleBurst.h"
#include "Platform/Navigation/NavMeshAgent.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Navigation/NavMeshSurface.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/TypeRegistry.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Joystick.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Text3D.h"
#include "Platform/UI/UIRect.h"

namespace Platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
    // Records before the types whose fields hold them.
    registry.RegisterRecord<Material>("Material");
    // Holds an array of Material, so it has to stay below that record.
    registry.RegisterComponent<MeshRenderer, Component>("MeshRenderer");
    registry.RegisterComponent<ParticleBurst, Component>("ParticleBurst");
    registry.RegisterComponent<Camera, Component>("Camera");
    // Animators: events inside clips, conditions inside transitions.
    registry.RegisterRecord<AnimationEvent>("AnimationEvent");
    registry.RegisterRecord<AnimationClip>("AnimationClip");
    registry.RegisterRecord<AnimatorState>("AnimatorState");
    registry.RegisterRecord<AnimatorCondition>("AnimatorCondition");
    registry.RegisterRecord<AnimatorTransition>("AnimatorTransition");
    registry.RegisterComponent<Animator, Component>("Animator");
    // Widgets, the joystick and the follow camera.
    registry.RegisterComponent<Canvas, Component>("Canvas");
    registry.RegisterComponent<UIRect, Component>("UIRect");
    registry.RegisterComponent<Text, Component>("Text");
    // Names Text as its base rather than Component, so Text must already be registered, as it is
    // on the line above.
    registry.RegisterComponent<Text3D, Text>("Text3D");
    registry.RegisterComponent<Image, Component>("Image");
    registry.RegisterComponent<Button, Component>("Button");
    registry.RegisterComponent<Joystick, Component>("Joystick");
    registry.RegisterComponent<FollowCamera, Component>("FollowCamera");
    // Physics volumes.
    registry.RegisterAbstract<Collider, Component>("Collider");
    // The three shapes name Collider as their base; a new shape belongs below the abstract entry
    // too.
    registry.RegisterComponent<BoxCollider, Collider>("BoxCollider");
    registry.RegisterComponent<SphereCollider, Collider>("SphereCollider");
    registry.RegisterComponent<CapsuleCollider, Collider>("CapsuleCollider");
    // Navigation.
    registry.RegisterComponent<NavMeshSurface, Component>("NavMeshSurface");
    registry.RegisterComponent<NavMeshObstacle, Component>("NavMeshObstacle");
    registry.RegisterComponent<NavMeshAgent, Component>("NavMeshAgent");
    // Sound.
    registry.RegisterComponent<AudioSource, Component>("AudioSource");
    registry.RegisterComponent<AudioListener, Component>("AudioListener");
}

const TypeRegistry& EngineTypes() {
    // A function-local static: the lambda runs once, on the first call, and the language makes
    // other threads wait until it has finished. Later calls return the same object, so engines
    // side by side share it, which works because it is const and sealed.
    static const TypeRegistry types = [] {
        TypeRegistry registry;
        RegisterPlatformTypes(registry);
        // Comes after the last registration and before the registry is handed out; without it
        // Engine's constructor would throw.
        registry.Seal();
        return registry;
    }();
    return types;
}

}  // namespace Platform
