#include "Sandforge/Sound/GameSounds.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Sound/SoundDesign.h"

namespace Sandforge {

void GameSounds::Describe(Platform::TypeBuilder<GameSounds>&) {}

void GameSounds::Awake() {
    Platform::AudioSystem& audio = GetWorld().GetAudio();
    // A restarted level finds its sounds defined already; Define keeps the first recipe.
    for (Platform::SoundRecipe& recipe : SoundDesign::Recipes()) audio.Define(std::move(recipe));
}

}  // namespace Sandforge
