// libFuzzer target for input scripts: any bytes, read as an input script, are either
// refused with one line naming the line, or parsed and played into a running engine
// whose scene has a button to click, for as many frames as the script's times ask (at
// most a few seconds); nothing may crash. Run with scripts/fuzz input [SECONDS].

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "InputScript.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/SceneLoader.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kMaxFrames = 300;
constexpr const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "StartButton", "components": [{"type": "UIRect", "size": [200, 80]}, {"type": "Image"},
                                                        {"type": "Button"}]}]}]})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Platform::Log::OpenFile("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto script = InputScript::Parse(text, "fuzz", &error);
    if (!script) {
        if (error.rfind("fuzz:", 0) != 0 || error.find('\n') != std::string::npos)
            __builtin_trap();  // one line, always
        return 0;
    }
    Platform::Engine engine;
    auto scene = Platform::SceneLoader::LoadText(engine.GetResources(), kScene, "buttons", &error);
    if (scene == nullptr) __builtin_trap();
    engine.ReplaceActiveScene(std::move(scene));
    const double last = script->Events().empty() ? 0.0 : script->Events().back().time;
    const int frames = static_cast<int>(std::min(last / kFrameTime, static_cast<double>(kMaxFrames))) + 1;
    const Platform::Subscription feed = script->Play(engine);
    for (int frame = 0; frame < frames; ++frame) engine.Step(kFrameTime);
    engine.Quit();
    return 0;
}
