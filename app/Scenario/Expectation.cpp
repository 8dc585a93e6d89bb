/*
 * Turns one FIELD OP VALUE line into an expectation and tests it against a JSON report. Parse
 * refuses empty path steps, unknown operators, values other than numbers, strings and booleans,
 * and orderings of non-numbers, so Check need not handle them. Check follows the dotted path with
 * Find, then chooses the comparison by the types of both sides. A missing field or a type mismatch
 * counts as not holding, even for !=, and the outcome's text says why.
 */
#include "Expectation.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Parse looks up the spelling here and OpName goes the other way, so both sides of the round trip
// share one table.
constexpr std::array<std::pair<std::string_view, Expectation::Op>, 6> kOps{{
    {"==", Expectation::Op::Equal},
    {"!=", Expectation::Op::NotEqual},
    {"<", Expectation::Op::Less},
    {"<=", Expectation::Op::LessEqual},
    {">", Expectation::Op::Greater},
    {">=", Expectation::Op::GreaterEqual},
}};

std::string_view OpName(Expectation::Op op) {
    for (const auto& [name, value] : kOps) {
        if (value == op) return name;
    }
    return "?";
}

bool IsOrdering(Expectation::Op op) { return op != Expectation::Op::Equal && op != Expectation::Op::NotEqual; }

std::vector<std::string> SplitPath(const std::string& field) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(field);
    while (std::getline(in, part, '.')) parts.push_back(part);
    // getline yields nothing after a final dot, so the empty last step is added by hand: `a.`
    // becomes "a" and "", which Parse refuses. The empty step inside `a..b` comes out of the loop
    // by itself.
    if (!field.empty() && field.back() == '.') parts.emplace_back();
    return parts;
}

// The element a dotted path names, or null and why it is missing.
const nlohmann::json* Find(const nlohmann::json& report, const std::string& field, std::string* missing) {
    const nlohmann::json* node = &report;
    std::string walked;
    for (const std::string& part : SplitPath(field)) {
        // `at` names the node reached so far, while `walked` takes in the current step. For
        // `player.position.7` on a three-element array the message is "'player.position' has 3
        // elements, no index 7".
        const std::string at = walked.empty() ? "the report" : "'" + walked + "'";
        walked += (walked.empty() ? "" : ".") + part;
        if (node->is_object()) {
            const auto it = node->find(part);
            if (it == node->end()) {
                *missing = "no field '" + walked + "'";
                return nullptr;
            }
            node = &*it;
        } else if (node->is_array()) {
            std::size_t index = 0;
            const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
            // The whole step must be an index: `2x` stops before its end, and `-1` fails because
            // the index type is unsigned.
            if (ec != std::errc() || end != part.data() + part.size()) {
                *missing = at + " is an array; '" + part + "' is not an index";
                return nullptr;
            }
            if (index >= node->size()) {
                *missing = at + " has " + std::to_string(node->size()) + " elements, no index " + part;
                return nullptr;
            }
            node = &(*node)[index];
        } else {
            *missing = at + " is " + node->dump() + ", not an object or array";
            return nullptr;
        }
    }
    return node;
}

// Both sides have the same type by the time they get here. Since Parse keeps orderings to numbers,
// strings and booleans only reach the first two cases.
template <class T>
bool Compare(const T& actual, Expectation::Op op, const T& expected) {
    switch (op) {
        case Expectation::Op::Equal: return actual == expected;
        case Expectation::Op::NotEqual: return actual != expected;
        case Expectation::Op::Less: return actual < expected;
        case Expectation::Op::LessEqual: return actual <= expected;
        case Expectation::Op::Greater: return actual > expected;
        case Expectation::Op::GreaterEqual: return actual >= expected;
    }
    return false;
}

// Gives the value as a signed 64-bit integer, or false when it is a float or too large, in which
// case Check falls back to doubles. Unsigned values are tested first because is_number_integer is
// true for them as well.
bool AsInteger(const nlohmann::json& value, std::int64_t* out) {
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        *out = static_cast<std::int64_t>(unsignedValue);
        return true;
    }
    if (!value.is_number_integer()) return false;
    *out = value.get<std::int64_t>();
    return true;
}

const char* KindName(const nlohmann::json& value) {
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    return "an object";
}

}  // namespace

// Field and operator are read as blank-separated words, so `money==70` is one long field without
// an operator and is refused. On any failure `error` is set and nothing is returned.
std::optional<Expectation> Expectation::Parse(const std::string& text, std::string* error) {
    std::istringstream in(text);
    std::string field;
    std::string op;
    in >> field >> op;
    std::string rest;
    // The rest of the line is the value, so a quoted string may contain blanks. The trim also
    // drops the carriage return of a line with Windows endings.
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(" \t");
    const auto last = rest.find_last_not_of(" \t\r");
    const std::string valueText = first == std::string::npos ? "" : rest.substr(first, last - first + 1);
    if (field.empty() || op.empty() || valueText.empty()) {
        *error = "an expectation is FIELD OP VALUE, not '" + text + "'";
        return std::nullopt;
    }
    Expectation expectation;
    expectation.field_ = field;
    for (const std::string& part : SplitPath(field)) {
        if (part.empty()) {
            *error = "field '" + field + "' has an empty step";
            return std::nullopt;
        }
    }
    bool known = false;
    for (const auto& [name, value] : kOps) {
        if (name == op) {
            expectation.op_ = value;
            known = true;
        }
    }
    if (!known) {
        *error = "unknown operator '" + op + "' (one of == != < <= > >=)";
        return std::nullopt;
    }
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // test catches.
    expectation.value_ = nlohmann::json::parse(valueText, nullptr, false);
    const nlohmann::json& value = expectation.value_;
    if (value.is_discarded() || !(value.is_number() || value.is_string() || value.is_boolean())) {
        *error = "value '" + valueText + "' is not a JSON number, string or boolean";
        return std::nullopt;
    }
    // This needs both the operator and the parsed value, so it comes last: `name < "b"` is
    // refused, `name != "b"` is accepted.
    if (!value.is_number() && IsOrdering(expectation.op_)) {
        *error = std::string("'") + op + "' orders numbers only; " + valueText + " is " + KindName(value);
        return std::nullopt;
    }
    return expectation;
}

Expectation::Outcome Expectation::Check(const nlohmann::json& report) const {
    std::string missing;
    const nlohmann::json* actual = Find(report, field_, &missing);
    if (actual == nullptr) return {false, "missing: " + missing};
    // Starts as not holding, with the figure as JSON, so the mismatch branch only has to add its
    // explanation.
    Outcome outcome{false, actual->dump()};
    std::int64_t actualInteger = 0;
    std::int64_t expectedInteger = 0;
    if (AsInteger(*actual, &actualInteger) && AsInteger(value_, &expectedInteger)) {
        // Integers compare exactly, also past the 53 bits a double holds.
        outcome.holds = Compare(actualInteger, op_, expectedInteger);
    } else if (value_.is_number() && actual->is_number()) {
        // Reached when at least one side is a float or beyond the signed 64-bit range. A report's
        // 70.0 equals an expected 70 here, but there is no tolerance: == needs the very same
        // double.
        outcome.holds = Compare(actual->get<double>(), op_, value_.get<double>());
    } else if (value_.is_string() && actual->is_string()) {
        outcome.holds = Compare(actual->get<std::string>(), op_, value_.get<std::string>());
    } else if (value_.is_boolean() && actual->is_boolean()) {
        outcome.holds = Compare(actual->get<bool>(), op_, value_.get<bool>());
    } else {
        // A report holding "70" where 70 is expected reads `"70" (a string, expected a number)`.
        outcome.actual += std::string(" (") + KindName(*actual) + ", expected " + KindName(value_) + ")";
    }
    return outcome;
}

std::string Expectation::ToString() const { return field_ + " " + std::string(OpName(op_)) + " " + value_.dump(); }
