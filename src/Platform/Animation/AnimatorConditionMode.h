#pragma once
// How a transition condition tests its parameter: a bool that is true or false, a float
// above or below a threshold, or a trigger that is set (and is used up when the
// transition fires).

namespace Platform {

class EnumInfo;

enum class AnimatorConditionMode { True, False, Greater, Less, Trigger };

const EnumInfo& EnumInfoOf(AnimatorConditionMode);

}  // namespace Platform
