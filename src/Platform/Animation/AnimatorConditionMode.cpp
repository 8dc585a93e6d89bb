#include "Platform/Animation/AnimatorConditionMode.h"

#include "Platform/Scene/EnumInfo.h"

namespace Platform {

const EnumInfo& EnumInfoOf(AnimatorConditionMode) {
    static const EnumInfo info("AnimatorConditionMode",
                               {
                                   {"True", static_cast<int>(AnimatorConditionMode::True)},
                                   {"False", static_cast<int>(AnimatorConditionMode::False)},
                                   {"Greater", static_cast<int>(AnimatorConditionMode::Greater)},
                                   {"Less", static_cast<int>(AnimatorConditionMode::Less)},
                                   {"Trigger", static_cast<int>(AnimatorConditionMode::Trigger)},
                               });
    return info;
}

}  // namespace Platform
