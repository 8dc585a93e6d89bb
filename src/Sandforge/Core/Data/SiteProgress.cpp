/*
 * Keeps one site's running figures and builds the settings keys they are stored under. Load must
 * follow SetKey, because every key is derived from the site's key. Begin then opens the play
 * clock, Account moves it forward, and SetComplete closes the figures for good.
 */
#include "Sandforge/Core/Data/SiteProgress.h"

#include <climits>

#include "Platform/Storage/SettingsStore.h"

namespace Sandforge {

namespace {

constexpr const char* kPlaySeconds = "SitePlaySeconds";
constexpr const char* kMoneyEarned = "SiteMoneyEarned";
constexpr const char* kItemsSold = "SiteItemsSold";
constexpr const char* kComplete = "SiteComplete";

int NotBelowZero(int value) { return value < 0 ? 0 : value; }

}  // namespace

// A site keyed "B" stores station "Oven" as "B/Oven"; with an empty key it is plain "Oven".
std::string SiteProgress::PurchaseKey(std::string_view station) const {
    if (key_.empty()) return std::string(station);
    return key_ + kStationSeparator + std::string(station);
}

std::string SiteProgress::ValueKey(std::string_view name) const {
    if (key_.empty()) return std::string(name);
    return key_ + kValueSeparator + std::string(name);
}

void SiteProgress::Load(const Platform::SettingsStore& store) {
    playSeconds_ = NotBelowZero(store.GetInt(ValueKey(kPlaySeconds), 0));
    moneyEarned_ = NotBelowZero(store.GetInt(ValueKey(kMoneyEarned), 0));
    itemsSold_ = NotBelowZero(store.GetInt(ValueKey(kItemsSold), 0));
    complete_ = store.GetInt(ValueKey(kComplete), 0) > 0;
    playing_ = false;
}

void SiteProgress::Save(Platform::SettingsStore& store) const {
    // The fraction of a second is dropped, and a total past an int's range is stored as INT_MAX.
    // Play since the last Account is not included.
    store.SetInt(ValueKey(kPlaySeconds), playSeconds_ < INT_MAX ? static_cast<int>(playSeconds_) : INT_MAX);
    store.SetInt(ValueKey(kMoneyEarned), moneyEarned_);
    store.SetInt(ValueKey(kItemsSold), itemsSold_);
    store.SetInt(ValueKey(kComplete), complete_ ? 1 : 0);
}

void SiteProgress::Begin(double gameSeconds) {
    // A second call must not move the mark, or the play not yet accounted for would be lost.
    if (playing_) return;
    playing_ = true;
    accountedTo_ = gameSeconds;
}

void SiteProgress::Account(double gameSeconds) {
    // A time at or before the mark adds nothing, so repeated calls never count the same play
    // twice.
    if (!playing_ || complete_ || gameSeconds <= accountedTo_) return;
    playSeconds_ += gameSeconds - accountedTo_;
    accountedTo_ = gameSeconds;
}

void SiteProgress::AddEarned(int amount) {
    if (complete_ || amount <= 0) return;
    // Compares against the room left, since adding first could overflow: with 5 left, an amount of
    // 10 gives INT_MAX.
    moneyEarned_ = amount > INT_MAX - moneyEarned_ ? INT_MAX : moneyEarned_ + amount;
}

void SiteProgress::AddSold() {
    if (!complete_ && itemsSold_ < INT_MAX) ++itemsSold_;
}

void SiteProgress::SetComplete(double gameSeconds) {
    // Must come before the flag is set, because Account ignores a completed site.
    Account(gameSeconds);
    complete_ = true;
}

}  // namespace Sandforge
