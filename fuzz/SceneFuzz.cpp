// libFuzzer target for the scene loader: any bytes, loaded as a scene file, are either
// refused with a message or loaded (and their fields written back, as a dump does);
// nothing may crash. References may load templates and data assets from resources/
// below the working folder, as the game does. Run with scripts/fuzz scene SECONDS.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Engine.h"
#include "Platform/Scene/FieldWriter.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Engine/RegisterPlatformTypes.h"
#include "Platform/Scene/SceneLoader.h"
#include "Sandforge/RegisterGameTypes.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Platform::RegisterPlatformTypes();
    Sandforge::RegisterGameTypes();
    Platform::Log::OpenFile("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Platform::Engine engine;
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Platform::Scene> scene = Platform::SceneLoader::LoadText(engine.GetResources(), text, "fuzz", &error);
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
    return 0;
}
