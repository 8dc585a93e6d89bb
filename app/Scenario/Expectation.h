#pragma once
// One `# expect:` line of a scenario: FIELD OP VALUE, where FIELD is a dotted path into the
// report (an array element by its index, as in `player.position.2`), OP one of
// == != < <= > >= and VALUE a JSON number, string or boolean. Strings and booleans compare
// only with == and !=.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The implicit moves are noexcept, as the members' are; the check reports a throw it finds
// inside the JSON library. NOLINTNEXTLINE(bugprone-exception-escape)
class Expectation {
public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

    /// What a report shows for this expectation: whether it holds and the figure it read
    /// (as JSON, or why there is none: "missing: ...").
    struct Outcome {
        bool holds = false;
        std::string actual;
    };

    /// `text` is the line after "# expect:"; on a malformed one nullopt and the reason.
    static std::optional<Expectation> Parse(const std::string& text, std::string* error);

    Outcome Check(const nlohmann::json& report) const;
    /// The expectation as written, normalised: "money == 70".
    std::string ToString() const;

private:
    std::string field_;
    Op op_ = Op::Equal;
    nlohmann::json value_;
};
