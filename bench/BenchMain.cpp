// The benchmark program: runs every registered benchmark, then prints the reported figures
// as one JSON object on the last line of stdout, which scripts/bench passes on.

#include <benchmark/benchmark.h>

#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include "Figures.h"

int main(int argc, char** argv) {
    try {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        nlohmann::json figures = nlohmann::json::object();
        for (const auto& [name, value] : Bench::Figures()) figures[name] = value;
        std::cout << figures.dump() << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "bench: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
