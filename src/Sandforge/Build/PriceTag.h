#pragma once
// The tag over a purchase spot that is on show while the spot waits to be bought: a
// picture of what the spot buys (a small badge says for which product or carrier) and its
// price, so a player sees from afar what is for sale and what it costs. It steps aside
// while the spot's own popup is open.
/// The spot drives it; a missing picture or label is left alone.

#include <string_view>

#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Pool/ProductType.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace Sandforge {

class Table;

class PriceTag final : public Platform::Component {
public:
    void ShowPrice(int price);
    /// Nothing more is sold at the spot: the label reads "MAX".
    void ShowMax();
    /// `badge` empty hides the badge.
    void ShowIcon(std::string_view icon, std::string_view badge);
    /// What a station's spot buys: a cash desk, a crafting station, the staff room or a
    /// sell table, with its product as the badge.
    void ShowStation(const Table& table);
    /// The tag's picture and label, not the spot, go while its popup is open.
    void SetOpen(bool popupOpen);

    /// The name of `type`'s picture ("Emerald", ...); empty for a type without one.
    static std::string_view ProductPicture(ProductType type);

    static void Describe(Platform::TypeBuilder<PriceTag>& b);

private:
    Platform::Ref<Platform::Text> _price_t;
    Platform::Ref<Platform::Image> _icon_i;
    Platform::Ref<Platform::Image> _badge_i;
    Platform::Ref<Platform::GameObject> _body;
};

}  // namespace Sandforge
