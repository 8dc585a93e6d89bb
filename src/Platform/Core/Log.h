#pragma once
// The console log: diagnostic lines for developers, never shown to the player.
// Lines go to stderr, or to the file given by --log. The game's messages may carry colour
// tags (<color=#95F23C>...</color>): a terminal shows them as colours, a file or a pipe
// gets the text without them.

#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

/// Process-wide console log. Single-threaded, like the game.
class Log {
public:
    /// Sends lines to a file instead of stderr; false (stderr kept) when it cannot be opened.
    static bool OpenFile(const std::string& path);
    static void Close();
    static void SetMinLevel(LogLevel level);
    static void Write(LogLevel level, std::string_view line);

    static void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    /// Every line written at Info or above, as the game wrote it (tags kept), for tests
    /// (cleared by ClearHistory).
    static const std::string& History();
    static void ClearHistory();
};

}  // namespace Platform
