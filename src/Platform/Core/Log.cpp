#include "Platform/Core/Log.h"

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
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    std::fflush(out);
}

const std::string& Log::History() { return g_history; }
void Log::ClearHistory() { g_history.clear(); }

}  // namespace Platform
