// libFuzzer target for the scene loader: any bytes, loaded as a scene file, are either
// refused with a message or loaded (and their fields written back, as a dump does), then
// started and run for a few frames and quit, so that the values a file may hold are
// tried live too; nothing may crash. References may load templates and data assets from
// resources/ below the working folder, as the game does. Run with scripts/fuzz scene [SECONDS].

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Scene/FieldWriter.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"

namespace {
// Enough for every start, the first physics steps, timers of a few frames and a navigation bake.
constexpr int kFrames = 20;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Sandforge::GameTypes();  // registered before the first input, not timed with it
    Platform::Log::OpenFile("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Engine engine{Sandforge::GameTypes()};
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Platform::Scene> scene = Platform::SceneLoader::LoadText(engine.GetResources(), text, "fuzz",
                                                                             &error);
    if (scene == nullptr) {
        if (error.empty() || error.find('\n') != std::string::npos) __builtin_trap();  // one line, always
        return 0;
    }
    const Platform::FieldWriter writer(engine.GetResources());
    scene->ForEach([&](Platform::GameObject& object) {
        for (const auto& component : object.Components()) {
            writer.WriteComponent(*component).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    });
    engine.ReplaceActiveScene(std::move(scene));
    for (int frame = 0; frame < kFrames; ++frame) engine.Step(1.0 / 60.0);
    engine.Quit();
    return 0;
}
