/*
 * Builds the mining level from a text in the code, steps the engine in fixed frames and finds the
 * player, the worker and the rocks for the tests. The constructor sets the resource root, which
 * Load needs for the templates the level names, and Load must succeed before the accessors are
 * used. From then on the time of each ROCK_IS_EMPTY message is recorded.
 */
#include "Sandforge/QuarryFixture.h"

#include <stdexcept>
#include <string>

#include "Platform/Scene/Resources.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/Core/Data/Data.h"
#include "Sandforge/Core/Data/DataController.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace SandforgeTest {

namespace {

// The player starts at (-3, y, -6) facing +z; the near rock stands 1.8 ahead of it. A
// worker waits idle 4 to the rock's right, on the side of the rock's delivery point.
constexpr const char* kLevel = R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager", "_navMeshes": ["Navigation#NavMeshSurface"],
    "_delivers": [], "_levels": [], "_camera": "CameraRig#FollowCamera", "_timeScale": 1}]},
  {"name": "Navigation", "components": [{"type": "NavMeshSurface", "size": [30, 30]}]},
  {"name": "CameraRig", "position": [-3, 12, -15], "components": [{"type": "Camera", "isMain": true},
    {"type": "FollowCamera", "offset": [0, 12, -9]}]},
  {"name": "Pool", "components": [{"type": "PoolInScene", "_size": 10,
    "_prefabs": [{"template": "Items/Sand", "path": "#PoolObjectBase"}]}]},
  {"name": "Rock", "place": "Quarry/Rock", "position": [-3, 0, -4.2],
    "overrides": [{"component": "SandTable", "fields": {"_count": UNITS, "_pointForDeliver": "RockPoint"}}]},
  {"name": "RockPoint", "position": [-1.7, 0, -4.2]},
  {"name": "FarRock", "place": "Quarry/Rock", "position": [10, 0, 10]},
  {"name": "Worker", "place": "Actors/Worker", "position": [1, 0, -4.2]}
]})";

}  // namespace

QuarryFixture::QuarryFixture() { engine.GetResources().SetRoot(std::string(SANDFORGE_SOURCE_DIR) + "/resources"); }

void QuarryFixture::Load(int unitsPerChunk) {
    std::string level = kLevel;
    // The bare word UNITS stands where a number belongs, so the text is valid JSON only after this
    // step. The 5 is the word's length. If the word were missing, replace would throw
    // std::out_of_range.
    level.replace(level.find("UNITS"), 5, std::to_string(unitsPerChunk));
    std::string error;
    auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), level, "quarry", &error);
    // A failed assertion leaves only Load, not the calling test, and the previous scene stays
    // live.
    ASSERT_NE(scene, nullptr) << error;
    engine.ReplaceActiveScene(std::move(scene));
    // Messages published before this point are not recorded. The handler captures this, so the
    // subscription is kept in the fixture and disposed of in its destructor.
    messages_ = engine.Bus().Subscribe<Sandforge::MessageService>([this](const Sandforge::MessageService& message) {
        if (message.ID() == Sandforge::StateGame::ROCK_IS_EMPTY) emptyMessages_.push_back(Now());
    });
}

void QuarryFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(kFrame);
}

void QuarryFixture::RunFor(double seconds) {
    // The small margin absorbs rounding in the summed frame times. Half a second is 30 frames; if
    // their sum fell a hair short of 0.5, a 31st would run.
    const double end = Now() + seconds - 1e-9;
    while (Now() < end) engine.Step(kFrame);
}

Sandforge::Deliver& QuarryFixture::Player() {
    Sandforge::Data* data = Sandforge::DataController(engine).GetData();
    // A reference cannot be null, so a missing player is reported by throwing.
    if (data == nullptr || data->Player() == nullptr) throw std::runtime_error("no player");
    return *data->Player();
}

Sandforge::SandTable& QuarryFixture::Rock() {
    return *engine.ActiveScene().Find("Rock")->GetComponent<Sandforge::SandTable>();
}

Sandforge::Deliver& QuarryFixture::Worker() {
    return *engine.ActiveScene().Find("Worker")->GetComponent<Sandforge::Deliver>();
}

Sandforge::SandTable& QuarryFixture::FarRock() {
    return *engine.ActiveScene().Find("FarRock")->GetComponent<Sandforge::SandTable>();
}

}  // namespace SandforgeTest
