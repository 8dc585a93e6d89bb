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
};

}  // namespace Sandforge
