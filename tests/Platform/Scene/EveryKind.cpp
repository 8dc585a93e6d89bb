/*
 * Tells the scene system which members of the EveryKind test types it may read and write, and
 * under which names. RegisterEveryKind hands the types to a registry, each Describe lists its
 * type's fields to a builder, and EnumInfoOf pairs enum names with numbers. The callbacks only
 * count their calls, so that tests can see when they ran.
 */
#include "EveryKind.h"

#include "Platform/Scene/TypeRegistry.h"

int EveryKind::Settings::loadsEver = 0;

const Platform::EnumInfo& EnumInfoOf(EveryKind::Gem) {
    // The numbers have gaps and must match the enum in the header: "Emerald" is 2, not its
    // position 1.
    static const Platform::EnumInfo info("Gem", {{"Ruby", 0}, {"Emerald", 2}, {"Money", 9}});
    return info;
}

void EveryKindBase::Describe(Platform::TypeBuilder<EveryKindBase>& b) {
    b.Field("_baseValue", &EveryKindBase::_baseValue);
}

void EveryKind::Item::Describe(Platform::TypeBuilder<Item>& b) {
    b.Field("count", &Item::count).Range(0, 99).Field("gem", &Item::gem).Field("spot", &Item::spot);
}

void EveryKind::Settings::OnLoaded() {
    ++loadedCalls;
    ++loadsEver;
}

void EveryKind::Settings::Describe(Platform::TypeBuilder<Settings>& b) {
    b.Field("_price", &Settings::_price).Field("_template", &Settings::_template);
}

void EveryKind::Awake() {
    ++awakeCalls;
    // Stays at -1 until Awake runs, so a test can tell "not woken" from "woken with 0".
    intAtAwake = _int;
}

void EveryKind::Describe(Platform::TypeBuilder<EveryKind>& b) {
    // Range and MaxCount apply to the field just before them, so order matters: -10 to 10 bounds
    // each number of _vec3, while 0 to 9 bounds each element of _ints and 4 its length.
    b.Field("_int", &EveryKind::_int)
        .Field("_float", &EveryKind::_float)
        .Field("_double", &EveryKind::_double)
        .Field("_bool", &EveryKind::_bool)
        .Field("_string", &EveryKind::_string)
        .Field("_gem", &EveryKind::_gem)
        .Field("_vec2", &EveryKind::_vec2)
        .Field("_vec3", &EveryKind::_vec3)
        .Range(-10, 10)
        .Field("_color", &EveryKind::_color)
        .Field("_rotation", &EveryKind::_rotation)
        .Field("_curve", &EveryKind::_curve)
        .Field("_ints", &EveryKind::_ints)
        .Range(0, 9)
        .MaxCount(4)
        .Field("_items", &EveryKind::_items)
        .Field("_item", &EveryKind::_item)
        .Field("_object", &EveryKind::_object)
        .Field("_transform", &EveryKind::_transform)
        .Field("_peer", &EveryKind::_peer)
        .Field("_peers", &EveryKind::_peers)
        .Field("_settings", &EveryKind::_settings);
    b.Value("counter", &EveryKind::counter).Value("twice", [](const EveryKind& k) { return k._int * 2; });
}

void RegisterEveryKind(Platform::TypeRegistry& registry) {
    registry.RegisterRecord<EveryKind::Item>("Item");
    registry.RegisterAbstract<EveryKindBase, Platform::Component>("EveryKindBase");
    registry.RegisterComponent<EveryKind, EveryKindBase>("EveryKind");
    registry.RegisterComponent<EveryKind::Marker, Platform::Component>("Marker");
    registry.RegisterAsset<EveryKind::Settings>("Settings");
}
