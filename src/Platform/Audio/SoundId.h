#pragma once
// The handle of one sound in the audio system's table, for the headers that keep one
// without needing the audio system itself.

namespace Platform {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

}  // namespace Platform
