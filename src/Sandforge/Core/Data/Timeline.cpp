/*
 * Appends events in call order without sorting by time; sold_ makes every sale after the first a
 * no-op.
 */
#include "Sandforge/Core/Data/Timeline.h"

#include <utility>

namespace Sandforge {

void Timeline::AddSiteComplete(double gameSeconds, std::string site) {
    events_.push_back({gameSeconds, Kind::SiteComplete, 0, std::move(site)});
}

void Timeline::AddSale(double gameSeconds) {
    if (sold_) return;
    sold_ = true;
    events_.push_back({gameSeconds, Kind::Sale, 0, {}});
}

}  // namespace Sandforge
