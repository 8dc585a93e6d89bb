#pragma once
// Reports the level to the analytics service: a progression start when the game starts and
// a progression completion, scored with the play time, when the site is completed, or else
// when the component is destroyed (the level closes or the app quits), whether or not a
// start was reported. One completion per level: a completed site does not report again.

#include "Platform/Core/Component.h"
#include "Platform/Scene/TypeBuilderFwd.h"
#include "Sandforge/Core/NotifyController/StateGame.h"

namespace Sandforge {

class GA final : public Platform::Component {
public:
    /// The progression every report names: always the first level.
    static constexpr const char* kProgression = "Level1";

    /// Game time (seconds since the app started, at the game speed) at the end and the start of play.
    double timeAfter = 0.0;
    double timeBefor = 0.0;

    void Start() override;
    void OnDestroy() override;

    void StateGame(Sandforge::StateGame id);
    void EventGame_OnStartedGame();
    void EventGame_OnStoppedGame();
    void FinishGame();

    /// The play time in whole seconds, a value exactly halfway going to the even neighbour.
    static int Score(double before, double after);

    static void Describe(Platform::TypeBuilder<GA>& b);

private:
    double GameTime() const;

    bool finished_ = false;
};

}  // namespace Sandforge
