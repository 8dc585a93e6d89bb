#include "BrowserPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "GameApp.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Engine/Engine.h"
#include "Platform/UI/UIRect.h"
#include "Sandforge/UI/PauseController.h"

namespace {

// Browser.js keeps the page's pointer for window.sandforge and listens for the page's
// lifecycle from now on.
EM_JS(void, BindPage, (BrowserPage * page), { Module['sandforgeBind'](page); });
EM_JS(void, TellPageFailure, (int status), { Module['sandforgeFailed'](status); });

}  // namespace

BrowserPage::BrowserPage(GameApp& app) : app_(app) { BindPage(this); }

void BrowserPage::ShowFailure(int status) { TellPageFailure(status); }

const char* BrowserPage::Report() {
    answer_ = app_.GetEngine() != nullptr ? app_.ReportJson() : "null";
    return answer_.c_str();
}

const char* BrowserPage::Locate(const char* name) {
    answer_ = "null";
    const Platform::Engine* engine = app_.GetEngine();
    if (engine == nullptr) return answer_.c_str();
    const glm::vec2 screen = engine->GetScreen().Size();
    bool found = false;
    engine->ActiveScene().ForEach([&](Platform::GameObject& object) {
        const Platform::UIRect* rect = object.GetComponent<Platform::UIRect>();
        if (found || rect == nullptr || !object.ActiveInHierarchy() || object.Name() != name) return;
        const Platform::Rect box = rect->ScreenRect();
        if (box.Size().x <= 0.0f || box.Size().y <= 0.0f) return;
        found = true;
        answer_ = nlohmann::json{{"x", box.min.x / screen.x},
                                 {"y", 1.0f - box.max.y / screen.y},
                                 {"width", box.Size().x / screen.x},
                                 {"height", box.Size().y / screen.y}}
                      .dump();
    });
    return answer_.c_str();
}

bool BrowserPage::Back() {
    const Platform::Engine* engine = app_.GetEngine();
    if (engine == nullptr) return false;
    bool held = false;
    engine->ActiveScene().ForEach([&held](Platform::GameObject& object) {
        if (const auto* pause = object.GetComponent<Sandforge::PauseController>()) held = held || pause->IsHeld();
    });
    if (held) return false;
    // What a phone's back button sends, so the game hears it as on any phone.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
    return true;
}

// Called by the page (Browser.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sandforge_report(BrowserPage* page) { return page->Report(); }

EMSCRIPTEN_KEEPALIVE const char* sandforge_locate(BrowserPage* page, const char* name) { return page->Locate(name); }

EMSCRIPTEN_KEEPALIVE int sandforge_back(BrowserPage* page) { return page->Back() ? 1 : 0; }

/// `hidden`: the page is going away (pagehide), else it came back from the page cache.
EMSCRIPTEN_KEEPALIVE void sandforge_page_lifecycle(int hidden) {
    SDL_Event event{};
    event.type = hidden != 0 ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    // The event filter sees it at once, inside this call: a page going away gets no frame more.
    SDL_PushEvent(&event);
}
}
