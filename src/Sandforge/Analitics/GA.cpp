/*
 * Measures play time between two readings of the game clock and reports it as an int score. The
 * start message stores timeBefor; the completion message, or else destruction, stores timeAfter
 * and calls FinishGame, which sets the flag OnDestroy tests.
 */
#include "Sandforge/Analitics/GA.h"

#include <cfenv>
#include <cmath>

#include "Platform/Core/World.h"
#include "Platform/Scene/TypeBuilder.h"
#include "Sandforge/Analitics/IAnalyticsService.h"
#include "Sandforge/Core/NotifyController/MessageService.h"

namespace Sandforge {

void GA::Describe(Platform::TypeBuilder<GA>& b) {
    b.Value("timeAfter", &GA::timeAfter).Value("timeBefor", &GA::timeBefor);
}

void GA::Start() {
    if (IAnalyticsService* service = GetWorld().Services().Get<IAnalyticsService>()) service->Initialize();
    Lifetime().Add(GetWorld().Bus().Subscribe<MessageService>([this](const MessageService& message) {
        // The member function StateGame hides the enum here, so the type needs its namespace;
        // before `::` lookup ignores functions.
        const Sandforge::StateGame id = message.ID();
        if (id == StateGame::START_GAME || id == StateGame::SITE_COMPLETE) StateGame(id);
    }));
}

void GA::OnDestroy() {
    if (finished_) return;
    timeAfter = GameTime();
    FinishGame();
}

void GA::StateGame(Sandforge::StateGame id) {
    if (id == StateGame::START_GAME) {
        EventGame_OnStartedGame();
        return;
    }
    // Any id but START_GAME ends the game, so callers filter first, as the subscription in Start
    // does.
    timeAfter = GameTime();
    FinishGame();
}

void GA::EventGame_OnStartedGame() {
    timeBefor = GameTime();
    if (IAnalyticsService* service = GetWorld().Services().Get<IAnalyticsService>()) {
        service->ProgressionEvent(IAnalyticsService::ProgressionStatus::Start, kProgression);
    }
}

void GA::EventGame_OnStoppedGame() {
    timeAfter = GameTime();
    FinishGame();
}

void GA::FinishGame() {
    finished_ = true;
    if (IAnalyticsService* service = GetWorld().Services().Get<IAnalyticsService>()) {
        service->ProgressionEvent(IAnalyticsService::ProgressionStatus::Complete, kProgression,
                                  Score(timeBefor, timeAfter));
    }
}

int GA::Score(double before, double after) {
    const double seconds = after - before;
    // The negated test also catches NaN, which gives the smallest int. Casting NaN or an
    // out-of-range double to int would be undefined.
    if (!(seconds > -2147483648.0)) return -2147483647 - 1;
    if (!(seconds < 2147483647.0)) return 2147483647;
    // The default rounding mode rounds halfway values to the even neighbour.
    const int mode = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so it is set here and restored
    // afterwards: 2.5 gives 2, 3.5 gives 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(seconds);
    std::fesetround(mode);
    return static_cast<int>(rounded);
}

double GA::GameTime() const { return GetWorld().GetTime().TimeSinceStart(); }

}  // namespace Sandforge
