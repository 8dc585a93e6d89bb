#pragma once
// The identifiers of the game-state messages (MessageService::ID).

namespace Sandforge {

enum class StateGame : int {
    START_GAME = 0,
    STOP_GAME = 1,
    BUY_BUILDING = 2,
    GET_MONEY = 3,
    BUY_PROPERTY = 4,
    ROCK_IS_EMPTY = 5,
    /// Every station of the site has been bought (published once per site and save).
    SITE_COMPLETE = 6,
    /// The win screen's button asks for the next site.
    NEXT_SITE = 7,
    /// The welcome panel's button takes what the site earned while the game was closed.
    COLLECT_OFFLINE = 8,
};

}  // namespace Sandforge
