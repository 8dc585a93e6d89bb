#pragma once
// How a character stands this frame, read from its animator's parameters and clip: the
// walking stride from the float "Speed" (its cycle from the looping "Speed" clip while it
// plays, else from game time), the carrying pose from the bool "Hold" (or the "Hold"
// clip), the vacuum pose from "Vacuum", and the pickaxe swing while the "Hit" clip plays.
// A character without an animator stands still.

namespace Platform {
class Animator;
}  // namespace Platform

namespace Render {

struct Pose {
    /// 0 standing to 1 a full stride.
    float walk = 0.0f;
    /// The walk cycle, in radians.
    float phase = 0.0f;
    float hold = 0.0f;
    float vacuum = 0.0f;
    /// Where the swing is, 0 to 1; below 0 when not swinging.
    float swing = -1.0f;
    /// Seconds of game time, for the shaking of the vacuum gear.
    float seconds = 0.0f;

    /// `seconds` is the game time, which drives the walk cycle.
    static Pose Of(const Platform::Animator* animator, double seconds);
};

}  // namespace Render
