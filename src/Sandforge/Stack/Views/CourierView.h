#pragma once
// The order bubble over the courier: the ordered product's picture and a "current/max"
// counter, shown from an order until the courier pays or leaves. The courier drives it.
/// `_sprites` holds the pictures of Emerald, Ring, RingEmerald, Ruby, Tiara, TiaraRuby.

#include <string>
#include <vector>

#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/ProductType.h"
#include "Sandforge/Stack/Piles/Viewable.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Sandforge {

class CourierView final : public Viewable {
public:
    void Start() override;
    void OnEnable() override;
    /// Sets the counter to "current/max".
    void RefreshValue(int currentValue, int maxValue) override;
    /// Shows or hides the bubble.
    void HideOrShowUI(bool value);
    /// Shows the picture of `productType`; a type without a picture keeps the last one.
    void SetSprite(ProductType productType);

    static void Describe(Platform::TypeBuilder<CourierView>& b);

private:
    void FitPicture();

    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::Image> product_i;
    std::vector<std::string> _sprites;
};

}  // namespace Sandforge
