// A PGN file. Whatever game it yields must survive being saved and loaded again.
#include "games/pgn.h"

#include <cassert>

#include "games/book_builder.h"
#include "games/pgn_save.h"
#include "sandbox.h"
#include "search/game.h"

void vantor::fuzz(std::string_view input) {
    write_file("games", input);
    book_create("games", "book", {.min_play = 1, .max_depth = 20, .win_percent = 0});
    pgn_load_game(1);
    const position loaded = game.pos;
    pgn_save_game("saved");
    assert(pgn_open("saved") == 1);
    pgn_load_game(1);
    assert(game.pos.game_history == loaded.game_history && game.pos.hashkey == loaded.hashkey);
}
