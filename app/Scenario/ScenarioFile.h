#pragma once
// A scenario: an input script whose leading comment lines say how to run it and what the
// report must show.
//     # run: --reset --seconds 30
//     # expect: money == 70
//     0.5  click  StartButton
// `# run:` lines add flags (split at blanks) to the game's command line; each `# expect:`
// line is one Expectation. Both belong before the first event.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "Expectation.h"

class ScenarioFile {
public:
    /// The scenario in `text`; on a malformed one nullopt and "<label>:<line>: <reason>".
    static std::optional<ScenarioFile> Parse(std::istream& text, const std::string& label, std::string* error);
    static std::optional<ScenarioFile> Load(const std::string& path, std::string* error);

    /// The flags of every `# run:` line, in order.
    const std::vector<std::string>& RunFlags() const { return runFlags_; }
    const std::vector<Expectation>& Expectations() const { return expectations_; }
    /// Whether the run flags name a save of their own (`--save FILE`).
    bool NamesSave() const;

private:
    std::vector<std::string> runFlags_;
    std::vector<Expectation> expectations_;
};
