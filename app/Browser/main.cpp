// The browser's entry point. The page (Browser.js) turns its address's query into flags
// (?reset=1 --reset, ?autoplay=1 --autoplay, ?seed=N, ?speed=X), adds the window's size
// and the save in the IndexedDB folder, and calls main once the save has been read in.

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "BrowserFrameLoop.h"
#include "BrowserHaptics.h"
#include "BrowserPage.h"
#include "CommandLine.h"
#include "GameApp.h"
#include "IndexedDbSaves.h"

namespace {

// What the page's game runs on: main returns as soon as the frames are running, and
// this stays for as long as the page does.
struct PageGame {
    // Sound waits for the first touch: browsers keep a page silent until the player acts.
    explicit PageGame(CommandLine commandLine)
        : app(std::move(commandLine), AppHost{&frames, &saves, AudioOutput::Start::OnFirstGesture, &haptics}),
          page(app) {}

    BrowserFrameLoop frames;
    IndexedDbSaves saves;
    BrowserHaptics haptics;
    GameApp app;
    BrowserPage page;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto commandLine = CommandLine::Parse(args, &error);
    if (!commandLine) {
        std::cerr << "sandforge: " << error << "\n";
        BrowserPage::ShowFailure(GameApp::kExitBadArguments);
        return GameApp::kExitBadArguments;
    }
    auto* game = new PageGame(std::move(*commandLine));
    const int status = game->app.Run();
    if (status != GameApp::kExitOk) BrowserPage::ShowFailure(status);
    return status;
}
