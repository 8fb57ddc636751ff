/*
 * Both ways of starting a game run through start_game, which resets the result, the hash age and
 * the clocks before it reads the position.
 */
#include "search/game.h"

#include "board/fen.h"
#include "io/print.h"
#include "search/hash_table.h"
#include "search/time_control.h"

namespace vantor {
namespace {

fen_error start_game(std::string_view fen, color engine_side) {
    game.engine_side = engine_side;
    game.game_over = false;
    game.result_index = NO_RESULT;
    hash_age = 0;
    restart_clocks(clocks);
    return read_fen(game.pos, fen);
}

}  // namespace

void set_board() { start_game(START_FEN, BLACK); }

void set_board(std::string_view fen) {
    if (const fen_error error = start_game(fen, NO_COLOR)) {
        // This also gives black back to the engine.
        set_board();
        print("%s\n", *error);
    }
}

}  // namespace vantor
