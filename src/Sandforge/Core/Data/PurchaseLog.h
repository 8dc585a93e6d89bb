#pragma once
// The purchases of this run in the order they were made: what was bought (and of which
// kind), what it cost and when; and how many were refused for want of money. Read by the end-of-run report;
// not saved.
/// Owned by Data; the shop appends, readers only read.

#include <string>
#include <vector>

namespace Sandforge {

class PurchaseLog {
public:
    /// A station or factory, a factory's next level, or a carrier upgrade.
    enum class What { Station, FactoryLevel, Upgrade };

    struct Purchase {
        std::string name;
        int price = 0;
        double gameSeconds = 0.0;
        What what = What::Station;
    };

    void Add(std::string name, int price, double gameSeconds, What what);
    void AddRefusal() { ++refused_; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    int Refused() const { return refused_; }

private:
    std::vector<Purchase> purchases_;
    int refused_ = 0;
};

}  // namespace Sandforge
