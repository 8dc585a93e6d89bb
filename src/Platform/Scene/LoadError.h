#pragma once
// The one reason a scene, template or data asset was refused: a JSON pointer into the
// file and what was expected there. Loaders throw it; the entry points catch it and
// turn it into the one-line message "<file>: <pointer>: <what was expected>".

#include <stdexcept>
#include <string>
#include <string_view>

#include "Platform/Scene/JsonLocation.h"

namespace Platform {

class LoadError : public std::runtime_error {
public:
    LoadError(const JsonLocation& at, const std::string& expected) : LoadError(at.Pointer(), expected) {}
    LoadError(const std::string& pointer, const std::string& expected)
        : std::runtime_error(expected), pointer_(pointer.empty() ? "/" : pointer) {}

    /// A message that is already a whole line about another file (a template that a
    /// reference loads), passed on unchanged.
    static LoadError WholeLine(const std::string& line) {
        LoadError error(std::string(), line);
        error.wholeLine_ = true;
        return error;
    }

    /// The message as one line, naming `file`; control characters are escaped.
    std::string Format(std::string_view file) const {
        const std::string line = wholeLine_ ? what() : std::string(file) + ": " + pointer_ + ": " + what();
        return OneLine(line);
    }

    /// `text` in double quotes, for names read from a file.
    static std::string Quote(std::string_view text) {
        std::string quoted;
        quoted.reserve(text.size() + 2);
        quoted.push_back('"');
        quoted.append(text);
        quoted.push_back('"');
        return quoted;
    }

    static std::string OneLine(std::string_view text) {
        std::string line;
        line.reserve(text.size());
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte >= 0x20 && byte != 0x7f) {
                line.push_back(c);
                continue;
            }
            static constexpr char kHex[] = "0123456789abcdef";
            line += "\\u00";
            line.push_back(kHex[byte >> 4]);
            line.push_back(kHex[byte & 15]);
        }
        return line;
    }

private:
    std::string pointer_;
    bool wholeLine_ = false;
};

}  // namespace Platform
