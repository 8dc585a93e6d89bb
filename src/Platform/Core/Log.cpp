#include "Platform/Core/Log.h"

#include <unistd.h>

#include <cstdio>

namespace Platform {
namespace {

FILE* g_file = nullptr;
LogLevel g_minLevel = LogLevel::Info;
std::string g_history;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug: ";
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

constexpr std::string_view kColorOpen = "<color=#";
constexpr std::string_view kColorClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A colour tag's value at the start of `text` ("#95F23C>" or "#95F23CFF>", the alpha left
/// out); the tag's length after "<color=", or 0 when it is no colour tag.
std::size_t ReadColor(std::string_view text, int rgb[3]) {
    std::size_t digits = 0;
    while (digits < text.size() && HexDigit(text[digits]) >= 0) ++digits;
    if ((digits != 6 && digits != 8) || digits >= text.size() || text[digits] != '>') return 0;
    for (int i = 0; i < 3; ++i) {
        rgb[i] = HexDigit(text[static_cast<std::size_t>(2 * i)]) * 16 +
                 HexDigit(text[static_cast<std::size_t>(2 * i + 1)]);
    }
    return digits + 1;
}

/// Writes a line of the game's rich text: its colour tags become terminal colours
/// (24-bit) when `colours` is set and are left out otherwise. Nested tags restore the
/// colour around them; text that only looks like a tag stays as it is. Allocates nothing.
void WriteRichText(FILE* out, std::string_view line, bool colours) {
    constexpr int kDepth = 8;
    int stack[kDepth][3];
    int depth = 0;
    auto setColor = [&] {
        if (!colours) return;
        if (depth == 0) {
            std::fputs("\x1b[39m", out);
        } else {
            const int* c = stack[depth > kDepth ? kDepth - 1 : depth - 1];
            std::fprintf(out, "\x1b[38;2;%d;%d;%dm", c[0], c[1], c[2]);
        }
    };
    std::size_t plain = 0;  // start of the text not written yet
    for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
        const std::string_view rest = line.substr(at);
        std::size_t tag = 0;
        int rgb[3] = {0, 0, 0};
        if (rest.substr(0, kColorOpen.size()) == kColorOpen) {
            const std::size_t value = ReadColor(rest.substr(kColorOpen.size()), rgb);
            if (value > 0) tag = kColorOpen.size() + value;
        } else if (rest.substr(0, kColorClose.size()) == kColorClose && depth > 0) {
            tag = kColorClose.size();
        }
        if (tag == 0) continue;
        std::fwrite(line.data() + plain, 1, at - plain, out);
        if (rest[1] == '/') {
            --depth;
        } else {
            if (depth < kDepth) {
                for (int i = 0; i < 3; ++i) stack[depth][i] = rgb[i];
            }
            ++depth;
        }
        setColor();
        plain = at + tag;
        at = plain - 1;
    }
    std::fwrite(line.data() + plain, 1, line.size() - plain, out);
    if (depth > 0) {
        depth = 0;
        setColor();
    }
}

}  // namespace

bool Log::OpenFile(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "a");
    if (file == nullptr) return false;
    Close();
    g_file = file;
    return true;
}

void Log::Close() {
    if (g_file != nullptr) std::fclose(g_file);
    g_file = nullptr;
}

void Log::SetMinLevel(LogLevel level) { g_minLevel = level; }

void Log::Write(LogLevel level, std::string_view line) {
    if (level < g_minLevel) return;
    // Bounded so that a chatty long run cannot grow the history without limit; its room is
    // taken once, so a line logged during play allocates nothing.
    constexpr std::size_t kHistoryBytes = 1u << 20;
    if (g_history.capacity() < kHistoryBytes) g_history.reserve(kHistoryBytes);
    if (g_history.size() + line.size() < kHistoryBytes) {
        g_history.append(line);
        g_history.push_back('\n');
    }
    FILE* out = g_file != nullptr ? g_file : stderr;
    // A person at a terminal sees the messages' colours; a file or a pipe gets plain text.
    const bool colours = g_file == nullptr && isatty(fileno(stderr)) == 1;
    std::fputs(Prefix(level), out);
    WriteRichText(out, line, colours);
    std::fputc('\n', out);
    std::fflush(out);
}

const std::string& Log::History() { return g_history; }
void Log::ClearHistory() { g_history.clear(); }

}  // namespace Platform
