#pragma once
// Named figures that benchmarks report (componentUpdateNs, physicsStepUs, ...). The bench
// program prints them all as one JSON object on its last line, which scripts/bench passes on.

#include <map>
#include <string>

namespace Bench {

/// Records a figure; a later value for the same name replaces the earlier one.
void ReportFigure(const std::string& name, double value);
const std::map<std::string, double>& Figures();

}  // namespace Bench
