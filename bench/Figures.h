#pragma once
// Named figures that benchmarks report (componentUpdateNs, physicsStepUs, ...). The bench
// program prints them all as one JSON object on its last line, which scripts/bench passes on.

#include <map>
#include <string>

namespace Bench {

/// Records a figure; a later value for the same name replaces the earlier one.
void ReportFigure(const std::string& name, double value);
/// Keeps the lowest (or highest) value reported under the name: repeated runs keep their best.
void KeepLowest(const std::string& name, double value);
void KeepHighest(const std::string& name, double value);
/// Records measured / limit under `ratio` once both figures exist.
void ReportRatio(const std::string& ratio, const std::string& measured, const std::string& limit);
const std::map<std::string, double>& Figures();

}  // namespace Bench
