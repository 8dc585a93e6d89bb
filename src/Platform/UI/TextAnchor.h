#pragma once
// Where a text label's lines sit inside its rectangle: one of nine points, from the upper
// left to the lower right.

namespace Platform {

class EnumInfo;

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

const EnumInfo& EnumInfoOf(TextAnchor);

}  // namespace Platform
