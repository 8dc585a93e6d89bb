#pragma once
// The recipes of every sound of the game: short effects shaped with envelopes and filters,
// a machine hum and a light music loop, all synthesised by the engine from these, so the
// game ships no sound files.

#include <vector>

#include "Platform/Audio/SoundRecipe.h"

namespace Sandforge {

class SoundDesign {
public:
    /// One recipe per name of SoundNames.
    static std::vector<Platform::SoundRecipe> Recipes();
    /// The pitch of an item landing on a pile that now holds `height` items: up a
    /// pentatonic step per item, so a growing pile sounds like a rising tune, capped at 19
    /// semitones.
    static float PitchForHeight(int height);

private:
    static Platform::SoundRecipe Hit();
    static Platform::SoundRecipe Pickup();
    static Platform::SoundRecipe Land();
    static Platform::SoundRecipe Cash();
    static Platform::SoundRecipe Purchase();
    static Platform::SoundRecipe Upgrade();
    static Platform::SoundRecipe Zone();
    static Platform::SoundRecipe Hire();
    static Platform::SoundRecipe Hum();
    static Platform::SoundRecipe Click();
    static Platform::SoundRecipe Music();
};

}  // namespace Sandforge
