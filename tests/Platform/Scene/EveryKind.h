#pragma once
// A test component with one serialised field of every field kind (and a base with a
// field of its own), so that the scene loader, the dump and Instantiate can be checked
// against all of them. Its nested record, enum, marker component and data asset are the
// types its fields need. RegisterEveryKind(registry) registers them all.

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Platform/Core/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/ObservableInt.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/Asset.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/TypeBuilder.h"

/// Registered abstract: scene files may not create it.
class EveryKindBase : public Platform::Component {
public:
    int _baseValue = 0;
    static void Describe(Platform::TypeBuilder<EveryKindBase>& b);
};

class EveryKind final : public EveryKindBase {
public:
    enum class Gem { Ruby = 0, Emerald = 2, Money = 9 };
    friend const Platform::EnumInfo& EnumInfoOf(Gem);

    struct Item {
        int count = 0;
        Gem gem = Gem::Ruby;
        Platform::Ref<Platform::Transform> spot;
        static void Describe(Platform::TypeBuilder<Item>& b);
    };

    /// Another component type, for references that name the wrong one.
    class Marker final : public Platform::Component {};

    class Settings final : public Platform::Asset {
    public:
        int _price = 0;
        Platform::Ref<Platform::GameObject> _template;
        int loadedCalls = 0;   // not serialised
        static int loadsEver;  // every OnLoaded of every Settings
        void OnLoaded() override;
        static void Describe(Platform::TypeBuilder<Settings>& b);
    };

    int _int = 0;
    float _float = 0.0f;
    double _double = 0.0;
    bool _bool = false;
    std::string _string;
    Gem _gem = Gem::Ruby;
    glm::vec2 _vec2{0.0f};
    glm::vec3 _vec3{0.0f};
    glm::vec4 _color{1.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::AnimationCurve _curve;
    std::vector<int> _ints;
    std::vector<Item> _items;
    Item _item;
    Platform::Ref<Platform::GameObject> _object;
    Platform::Ref<Platform::Transform> _transform;
    Platform::Ref<EveryKind> _peer;
    std::vector<Platform::Ref<EveryKind>> _peers;
    Settings* _settings = nullptr;

    Platform::ObservableInt counter;
    int awakeCalls = 0;
    int intAtAwake = -1;  // shows whether fields were set before Awake

    void Awake() override;
    static void Describe(Platform::TypeBuilder<EveryKind>& b);
};

void RegisterEveryKind(Platform::TypeRegistry& registry);
