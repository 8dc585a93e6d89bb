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

}  // namespace Bench
