#pragma once
// What a purchase spot's price label shows: the price of the next purchase, or "MAX" once
// there is nothing more to buy there (the top of an upgrade table). The built-in player
// reads it back as a person reads the label.

namespace Platform {
class Text;
}  // namespace Platform

namespace Sandforge {

class PriceLabel {
public:
    /// The label's text at the top of a table.
    static constexpr const char* kMaxText = "MAX";

    /// `label` (if any) shows `price` as a plain number.
    void ShowPrice(Platform::Text* label, int price);
    /// `label` (if any) shows "MAX".
    void ShowMax(Platform::Text* label);
    /// ShowMax at the top of a table, ShowPrice below it.
    void Show(Platform::Text* label, int price, bool atTop);

    /// The price last shown; 0 before one was.
    int Price() const { return price_; }
    /// Whether "MAX" is on show.
    bool AtMax() const { return atMax_; }

private:
    int price_ = 0;
    bool atMax_ = false;
};

}  // namespace Sandforge
