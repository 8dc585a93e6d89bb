#pragma once
// What the page sees of the running game: window.sandforge.report() gives the report
// that --report would write now, window.sandforge.locate(name) where a widget of that
// name is on the screen (tests tap it as a finger would). The page's own lifecycle
// arrives as the app events SDL gives phones: hiding or closing it (pagehide) as going
// to the background, coming back from the browser's page cache as coming to the front.
// The phone's back gesture arrives as the key a phone's back button gives (Back): it
// pauses the game; on the pause panel it lets the page go.
/// Lives as long as the page (made in Browser/main.cpp before the game runs).

#include <string>

class GameApp;

class BrowserPage {
public:
    explicit BrowserPage(GameApp& app);

    /// The game did not start (or stopped): the page shows the reason, the last line
    /// the game wrote to stderr.
    static void ShowFailure(int status);

    /// The report as JSON; "null" before the game has started.
    const char* Report();
    /// {"x", "y", "width", "height"} of the first active object called `name` that has
    /// a widget rectangle, in fractions of the screen from its top-left corner; "null"
    /// when there is none.
    const char* Locate(const char* name);
    /// The back gesture: true when it went to the game as the Back key, false when the
    /// game already stands paused and the page should be left.
    bool Back();

private:
    GameApp& app_;
    // The last answer, read by the page before the next call.
    std::string answer_;
};
