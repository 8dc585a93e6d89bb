#pragma once
// The one reason a scene, template or data asset was refused: a JSON pointer into the
// file and what was expected there. Loaders throw it; the entry points catch it and
// turn it into the one-line message "<file>: <pointer>: <what was expected>".

#include <algorithm>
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

    /// The message as one line, naming `file`; control characters are escaped and a long
    /// pointer is cut (Cut).
    std::string Format(std::string_view file) const {
        const std::string line = wholeLine_ ? what()
                                            : std::string(file) + ": " + Cut(pointer_, kPointerLimit) + ": " + what();
        return OneLine(line);
    }

    /// Bytes of a quoted value or a pointer that a message shows before it cuts them.
    static constexpr std::size_t kQuoteLimit = 80;
    static constexpr std::size_t kPointerLimit = 160;

    /// `text` in double quotes, for names and values read from a file; a long one is cut
    /// as Cut does, inside the quotes: "abc..." (7340032 characters).
    static std::string Quote(std::string_view text) {
        if (text.size() <= kQuoteLimit) {
            std::string quoted;
            quoted.reserve(text.size() + 2);
            quoted.push_back('"');
            quoted.append(text);
            quoted.push_back('"');
            return quoted;
        }
        return '"' + std::string(Start(text, kQuoteLimit)) + "...\" (" + Length(text) + ")";
    }

    /// `text` as it is when it has at most `limit` bytes; otherwise its first bytes (never
    /// half a character), an ellipsis and its whole length, so that a message about a huge
    /// value stays a line a person reads.
    static std::string Cut(std::string_view text, std::size_t limit) {
        if (text.size() <= limit) return std::string(text);
        return std::string(Start(text, limit)) + "... (" + Length(text) + ")";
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
    /// The first `limit` bytes of `text`, less a character they would cut in half.
    static std::string_view Start(std::string_view text, std::size_t limit) {
        std::size_t keep = std::min(limit, text.size());
        // UTF-8 continuation bytes belong to the character before them.
        while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xc0) == 0x80) --keep;
        return text.substr(0, keep);
    }

    /// "N characters", counting UTF-8 characters.
    static std::string Length(std::string_view text) {
        const auto characters = std::count_if(text.begin(), text.end(),
                                              [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
        return std::to_string(characters) + " characters";
    }

    std::string pointer_;
    bool wholeLine_ = false;
};

}  // namespace Platform
