#pragma once
// Folder Sound: the game's sound effects and music, made from recipes at start-up. Uses
// only Platform; every folder above plays its effects by these names.
//
// The names of the game's sounds, as the recipes define them and the report counts them.

namespace Sandforge::SoundNames {

inline constexpr const char* kHit = "hit";            // a pickaxe swing lands on a rock
inline constexpr const char* kPickup = "pickup";      // an item lands on the player's stacks
inline constexpr const char* kLand = "land";          // an item lands on a station's pile
inline constexpr const char* kCash = "cash";          // money collected
inline constexpr const char* kPurchase = "purchase";  // a station or factory bought rises
inline constexpr const char* kUpgrade = "upgrade";    // a factory level or carrier upgrade bought
inline constexpr const char* kZone = "zone";          // a zone of the site opens
inline constexpr const char* kHire = "hire";          // a worker or seller joins
inline constexpr const char* kHum = "hum";            // a factory at work (a loop)
inline constexpr const char* kClick = "click";        // a HUD button pressed
inline constexpr const char* kMusic = "music";        // the background loop

}  // namespace Sandforge::SoundNames
