/*
 * Reads the header of a scenario: the flags for the run and the expectations on its report. Parse
 * goes through the lines once, splits `run:` comments into flags, hands `expect:` comments to
 * Expectation::Parse and only notes where the events begin. The events themselves are neither
 * checked nor kept. An error carries the label and line number, and no partial scenario is
 * returned.
 */
#include "ScenarioFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kRun = "run:";
constexpr std::string_view kExpect = "expect:";

// Dropping `\r` lets files with Windows line ends work. The result is a view into the caller's
// text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<ScenarioFile> ScenarioFile::Parse(std::istream& text, const std::string& label, std::string* error) {
    ScenarioFile scenario;
    std::string line;
    int number = 0;
    bool pastHeader = false;
    auto fail = [&](const std::string& reason) {
        *error = label + ":" + std::to_string(number) + ": " + reason;
        return std::nullopt;
    };
    while (std::getline(text, line)) {
        ++number;
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty()) continue;
        // Event lines are not examined; the first one closes the header to directives, while
        // ordinary comments remain allowed after it.
        if (trimmed.front() != '#') {
            pastHeader = true;
            continue;
        }
        const std::string_view comment = Trim(trimmed.substr(1));
        const bool isRun = comment.starts_with(kRun);
        const bool isExpect = comment.starts_with(kExpect);
        if (!isRun && !isExpect) continue;
        // A directive among the events would be ignored by a reader of the header alone.
        if (pastHeader) return fail("'# " + std::string(isRun ? kRun : kExpect) + "' after the first event");
        const std::string body(Trim(comment.substr(isRun ? kRun.size() : kExpect.size())));
        if (isRun) {
            std::istringstream flags(body);
            std::string flag;
            while (flags >> flag) scenario.runFlags_.push_back(flag);
            continue;
        }
        std::string reason;
        auto expectation = Expectation::Parse(body, &reason);
        if (!expectation) return fail(reason);
        scenario.expectations_.push_back(std::move(*expectation));
    }
    if (scenario.expectations_.empty()) {
        // This error belongs to no single line, so it points to the top and not to the last line
        // read.
        number = 1;
        return fail("no '# expect:' line: the scenario would check nothing");
    }
    return scenario;
}

std::optional<ScenarioFile> ScenarioFile::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read scenario '" + path + "'";
        return std::nullopt;
    }
    return Parse(in, path, error);
}

bool ScenarioFile::NamesSave() const {
    // Matches the whole flag only; `--save=FILE` in one piece would not count.
    return std::find(runFlags_.begin(), runFlags_.end(), "--save") != runFlags_.end();
}
