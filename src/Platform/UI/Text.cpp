/*
 * Binds each of the label's stored fields to a string name, so renaming a member leaves that name
 * unchanged.
 */
#include "Platform/UI/Text.h"

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void Text::Describe(TypeBuilder<Text>& b) {
    b.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize_)
        .Field("color", &Text::color_)
        .Field("alignment", &Text::alignment_)
        .Field("backColor", &Text::backColor_);
}

}  // namespace Platform
