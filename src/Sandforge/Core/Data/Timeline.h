#pragma once
// What happened in this run and when, besides the purchases (the purchase log keeps those):
// zones opening, tutorial steps finished, sites completed and the first sale. Read by the
// end-of-run report; not saved.
/// Owned by Data for the whole run, across sites; the game appends, readers only read.

#include <string>
#include <vector>

namespace Sandforge {

class Timeline {
public:
    enum class Kind { Zone, Tutorial, SiteComplete, Sale };

    struct Event {
        double gameSeconds = 0.0;
        Kind kind = Kind::Zone;
        /// The zone's index or the tutorial step's id.
        int index = 0;
        /// The site completed: its level file.
        std::string site;
    };

    void AddZone(double gameSeconds, int index) { events_.push_back({gameSeconds, Kind::Zone, index, {}}); }
    void AddTutorialStep(double gameSeconds, int step) { events_.push_back({gameSeconds, Kind::Tutorial, step, {}}); }
    void AddSiteComplete(double gameSeconds, std::string site);
    /// Notes a sale; only the run's first one is kept.
    void AddSale(double gameSeconds);

    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
    bool sold_ = false;
};

}  // namespace Sandforge
