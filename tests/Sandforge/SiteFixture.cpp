/*
 * Loads the shipped site level with the shipped resources and steps it in fixed frames. LoadSite
 * comes first, then StartGame or lookups by path.
 */
#include "Sandforge/SiteFixture.h"

#include <stdexcept>

#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/Core/Data/DataController.h"

namespace SandforgeTest {

SiteFixture::SiteFixture() { engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources"); }

void SiteFixture::LoadSite(std::initializer_list<const char*> bought) {
    // Written before the level is loaded, so the stations can find themselves already bought when
    // they start.
    for (const char* station : bought) engine.Settings().SetInt(station, 1);
    std::string error;
    auto scene = Platform::SceneLoader::LoadFile(engine.GetResources(),
                                                 std::string(SANDFORGE_SOURCE_DIR) + "/levels/site.json", &error);
    ASSERT_NE(scene, nullptr) << error;
    engine.ReplaceActiveScene(std::move(scene));
    Frames(1);
}

void SiteFixture::StartGame() {
    engine.GetInput().ClickButton("StartButton");
    // Sixty frames of 1/60 s make one second of game time, independent of the real clock.
    Frames(60);
}

void SiteFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

Platform::GameObject& SiteFixture::Object(const std::string& path) {
    Platform::GameObject* object = engine.ActiveScene().Find(path);
    // Throwing with the path names the missing object instead of dereferencing null.
    if (object == nullptr) throw std::runtime_error("no " + path + " in the level");
    return *object;
}

Sandforge::Data& SiteFixture::SharedData() { return *Sandforge::DataController(engine).GetData(); }

}  // namespace SandforgeTest
