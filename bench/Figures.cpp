/*
 * Keeps the figures in one map for the whole program, which the recording functions all write
 * through ReportFigure. There is no lock, so calls must not overlap between threads.
 */
#include "Figures.h"

namespace Bench {
namespace {

std::map<std::string, double>& Store() {
    static std::map<std::string, double> figures;
    return figures;
}

}  // namespace

void ReportFigure(const std::string& name, double value) { Store()[name] = value; }

const std::map<std::string, double>& Figures() { return Store(); }

void KeepLowest(const std::string& name, double value) {
    const auto it = Store().find(name);
    // The first value under a name is kept whatever it is.
    if (it == Store().end() || value < it->second) ReportFigure(name, value);
}

void KeepHighest(const std::string& name, double value) {
    const auto it = Store().find(name);
    if (it == Store().end() || value > it->second) ReportFigure(name, value);
}

void ReportRatio(const std::string& ratio, const std::string& measured, const std::string& limit) {
    const auto m = Store().find(measured);
    const auto l = Store().find(limit);
    // 30 measured against a limit of 20 records 1.5; a missing figure or a limit of 0 records
    // nothing.
    if (m != Store().end() && l != Store().end() && l->second > 0.0) ReportFigure(ratio, m->second / l->second);
}

}  // namespace Bench
