#include "Sandforge/Factories/FactoryGlass.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

namespace {

// One row per level; levels past the table, and negative ones, take the last row.
struct FactoryLevel {
    int capacity;
    float createSpeed;
    int price;
};

constexpr FactoryLevel kLevels[] = {{6, 1.5f, 500}, {9, 1.3f, 1000}, {12, 1.0f, 2000}, {15, 0.5f, 2000}};
constexpr int kLevelCount = static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]));

}  // namespace

int FactoryGlass::LevelCount() { return kLevelCount; }

bool FactoryGlass::AtTopLevel() const { return level >= kLevelCount - 1 || level < 0; }

std::string FactoryGlass::Key(const char* suffix) const {
    const std::string* name = EnumInfoOf(productType).NameOf(static_cast<int>(productType));
    return (name != nullptr ? *name : std::to_string(static_cast<int>(productType))) + suffix;
}

void FactoryGlass::LoadFactory() {
    const Platform::SettingsStore& store = GetWorld().Settings();
    const int count = store.GetInt(Key("count"), 6);
    MaxCountProduct = count;
    MaxCountSand = count;
    _createSpeed = store.GetFloat(Key("speed"), 1.5f);
    level = store.GetInt(Key("level"), 0);
    _price = store.GetInt(Key("price"), 500);
    UpdateFactory();
}

void FactoryGlass::SaveFactory() const {
    Platform::SettingsStore& store = GetWorld().Settings();
    store.SetFloat(Key("count"), static_cast<float>(MaxCountProduct.Value()));
    store.SetFloat(Key("speed"), _createSpeed);
    store.SetInt(Key("level"), level);
    store.SetInt(Key("price"), _price);
}

void FactoryGlass::UpdateFactory() {
    const FactoryLevel& row = kLevels[level >= 0 && level < kLevelCount ? level : kLevelCount - 1];
    MaxCountProduct = row.capacity;
    MaxCountSand = row.capacity;
    _createSpeed = row.createSpeed;
    _price = row.price;
}

bool FactoryGlass::TryDecSand() {
    if (CurrentCountSand <= 0) return false;
    CurrentCountSand = CurrentCountSand - 1;
    return true;
}

}  // namespace Sandforge
