#pragma once
// The purchases of this run in the order they were made: what was bought, what it cost
// and when; and how many were refused for want of money. Read by the end-of-run report;
// not saved.
/// Owned by Data; the shop appends, readers only read.

#include <string>
#include <vector>

namespace Sandforge {

class PurchaseLog {
public:
    struct Purchase {
        std::string name;
        int price = 0;
        double gameSeconds = 0.0;
    };

    void Add(std::string name, int price, double gameSeconds);
    void AddRefusal() { ++refused_; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    int Refused() const { return refused_; }

private:
    std::vector<Purchase> purchases_;
    int refused_ = 0;
};

}  // namespace Sandforge
