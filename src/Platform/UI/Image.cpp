/*
 * Limits the fill amount set from code, so 1.2 is stored as 1, and describes the image's fields to
 * the type builder.
 */
#include "Platform/UI/Image.h"

#include <algorithm>

#include "Platform/Scene/TypeBuilder.h"

namespace Platform {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::Describe(TypeBuilder<Image>& b) {
    b.Field("fillAmount", &Image::fillAmount_)
        .Field("sprite", &Image::sprite_)
        .Field("color", &Image::color_)
        .Field("nativeSize", &Image::nativeSize_);
}

}  // namespace Platform
