/*
 * Finds one device that can rumble, a game controller before a plain haptic device, and registers
 * this object with the engine's haptics if it found one. The constructor settles which handle is
 * set, Rumble plays on that one, and the destructor unregisters before it closes anything.
 */
#include "SdlHaptics.h"

#include <algorithm>

#include "Platform/Haptics/Haptics.h"

SdlHaptics::SdlHaptics(Platform::Haptics& haptics) : haptics_(haptics) {
    subsystems_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC) == 0;
    if (!subsystems_) return;
    for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller != nullptr && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
            controller_ = controller;
        } else if (controller != nullptr) {
            SDL_GameControllerClose(controller);
        }
    }
    // Skipped entirely once a controller was found. SDL needs the rumble initialised before it can
    // be played, so a device that fails this step is closed too.
    for (int i = 0; i < SDL_NumHaptics() && controller_ == nullptr && haptic_ == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic != nullptr && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            haptic_ = haptic;
        } else if (haptic != nullptr) {
            SDL_HapticClose(haptic);
        }
    }
    if (HasDevice()) haptics_.SetDevice(this);
}

SdlHaptics::~SdlHaptics() {
    if (HasDevice()) haptics_.SetDevice(nullptr);
    if (controller_ != nullptr) SDL_GameControllerClose(controller_);
    if (haptic_ != nullptr) SDL_HapticClose(haptic_);
    if (subsystems_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, int milliseconds) {
    const float level = std::clamp(strength, 0.0f, 1.0f);
    // A negative length becomes 0; cast directly, -1 would wrap to 4294967295 ms.
    const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
    if (controller_ != nullptr) {
        // Strength 0.5 becomes 32767 for both motors.
        const auto motor = static_cast<Uint16>(level * 65535.0f);
        SDL_GameControllerRumble(controller_, motor, motor, duration);
    } else if (haptic_ != nullptr) {
        SDL_HapticRumblePlay(haptic_, level, duration);
    }
}
