#pragma once
// The site being played: the key its saved values go under, so that no station, factory or
// level count of one site shares a key with another's, and what its play has come to (play
// time, money earned, products sold, whether every station is bought), kept across runs.
/// Owned by Data. The level entry names the site's key before the progress is loaded. The
/// first site's key is empty: its values keep the bare names its saves have always used.
/// Once the site is complete its figures stay as they were at that moment.

#include <string>
#include <string_view>

namespace Platform {
class SettingsStore;
}

namespace Sandforge {

class SiteProgress {
public:
    /// Between the site's key and a station's name in its purchase flag, and between the key
    /// and the name of one of the site's other values. Object names hold neither, so a flag
    /// never reads as another site's, nor as a value of its own site.
    static constexpr char kStationSeparator = '/';
    static constexpr char kValueSeparator = '#';

    void SetKey(std::string key) { key_ = std::move(key); }
    const std::string& Key() const { return key_; }
    /// The settings-store key of the purchase flag of the site's station `station`.
    std::string PurchaseKey(std::string_view station) const;
    /// The settings-store key of the site's own value `name` (its level count, a factory's level).
    std::string ValueKey(std::string_view name) const;

    /// Reads the site's figures; play counts from Begin().
    void Load(const Platform::SettingsStore& store);
    void Save(Platform::SettingsStore& store) const;

    /// Play starts (the start button) at game time `gameSeconds`.
    void Begin(double gameSeconds);
    /// Adds the play since the last call (or Begin) up to `gameSeconds`.
    void Account(double gameSeconds);
    void AddEarned(int amount);
    void AddSold();
    /// Accounts the play up to `gameSeconds`, then freezes the figures.
    void SetComplete(double gameSeconds);

    double PlaySeconds() const { return playSeconds_; }
    int MoneyEarned() const { return moneyEarned_; }
    int ItemsSold() const { return itemsSold_; }
    bool Complete() const { return complete_; }

private:
    std::string key_;
    double playSeconds_ = 0.0;
    int moneyEarned_ = 0;
    int itemsSold_ = 0;
    bool complete_ = false;
    bool playing_ = false;
    double accountedTo_ = 0.0;
};

}  // namespace Sandforge
