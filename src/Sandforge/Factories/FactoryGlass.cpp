/*
 * Turns a factory's upgrade level into its capacities, interval and price, and keeps these in the
 * settings store. LoadFactory reads the stored values and ends with UpdateFactory, which replaces
 * all but the level with those of the level's row. Both loading and saving build their keys
 * through Key.
 */
#include "Sandforge/Factories/FactoryGlass.h"

#include "Platform/Core/World.h"
#include "Platform/Scene/EnumInfo.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Platform/Storage/SettingsStore.h"
#include "Sandforge/Stack/StackSharedState.h"

namespace Sandforge {

void FactoryGlass::Level::Describe(Platform::TypeBuilder<Level>& b) {
    b.Field("capacity", &Level::capacity).Range(0, 1000);
    b.Field("interval", &Level::interval).Range(0.01, 1000.0);
    b.Field("price", &Level::price).Range(0, 1000000000);
}

const std::vector<FactoryGlass::Level>& FactoryGlass::StandardLevels() {
    static const std::vector<Level> levels = {{6, 1.5f, 500}, {9, 1.3f, 1000}, {12, 1.0f, 2000}, {15, 0.5f, 2000}};
    return levels;
}

// With the four standard rows, level 3 is the top. A negative level counts as the top too, in line
// with UpdateFactory, which gives it the last row.
bool FactoryGlass::AtTopLevel() const { return level >= LevelCount() - 1 || level < 0; }

std::string FactoryGlass::Key(const char* suffix) const {
    const std::string* name = EnumInfoOf(productType).NameOf(static_cast<int>(productType));
    // A product type without a name falls back to its number, so the key is never left with the
    // suffix alone.
    const std::string key = (name != nullptr ? *name : std::to_string(static_cast<int>(productType))) + suffix;
    // Each site keeps its own factories.
    const StackSharedState* shared = StackSharedState::Get(GetWorld());
    return shared != nullptr ? shared->SiteValueKey(key) : key;
}

void FactoryGlass::LoadFactory() {
    const Platform::SettingsStore& store = GetWorld().Settings();
    const int count = store.GetInt(Key("count"), 6);
    MaxCountProduct = count;
    MaxCountSand = count;
    createSpeed_ = store.GetFloat(Key("speed"), 1.5f);
    level = store.GetInt(Key("level"), 0);
    _price = store.GetInt(Key("price"), 500);
    UpdateFactory();
}

void FactoryGlass::SaveFactory() const {
    Platform::SettingsStore& store = GetWorld().Settings();
    store.SetFloat(Key("count"), static_cast<float>(MaxCountProduct.Value()));
    store.SetFloat(Key("speed"), createSpeed_);
    store.SetInt(Key("level"), level);
    store.SetInt(Key("price"), _price);
}

void FactoryGlass::UpdateFactory() {
    const std::vector<Level>& levels = Levels();
    // A level outside the table takes the last row: with the standard table, 7 and -1 both give
    // capacity 15, interval 0.5 and price 2000. Levels() is never empty, so size() - 1 is a valid
    // index.
    const Level& row = levels[level >= 0 && level < LevelCount() ? static_cast<std::size_t>(level) : levels.size() - 1];
    MaxCountProduct = row.capacity;
    MaxCountSand = row.capacity;
    createSpeed_ = row.interval;
    _price = row.price;
}

bool FactoryGlass::TryDecSand() {
    if (CurrentCountSand <= 0) return false;
    CurrentCountSand = CurrentCountSand - 1;
    return true;
}

}  // namespace Sandforge
