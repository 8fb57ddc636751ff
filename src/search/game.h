// The game in play. A search works on a copy of its position, so commands may read it while one runs.
#pragma once

#include <string_view>

#include "board/game_end.h"
#include "board/position.h"
#include "io/format.h"

namespace vantor {

struct game_state {
    position pos;
    color engine_side = BLACK;  // NO_COLOR: neither
    bool game_over = false;
    game_result result_index = NO_RESULT;
};

// Main thread only.
inline game_state game;

// Starts a game from the usual position, with the engine playing black. The clocks and the hash age restart.
void set_board();

// The same from a FEN text, with the engine playing neither side. A bad text is reported and leaves the
// usual position instead.
void set_board(std::string_view fen);

// A move in the game's position, for print's %M.
inline move_on game_move(move m) { return {game.pos, m}; }

}  // namespace vantor
