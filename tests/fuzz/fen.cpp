// Any FEN text, followed by everything that can be done to its position.
#include "board/fen.h"

#include <cassert>

#include "frontend/verify.h"
#include "sandbox.h"
#include "search/game.h"

void vantor::fuzz(std::string_view input) {
    set_board(input);
    position again;
    assert(!read_fen(again, fen_text(game.pos)) && again == game.pos);
    run_lines("eval\nmoves\nsort\nperft 2\nsd 2\ngo\nforce\nflip\neval\nhistory\nundo\n");
    assert(verify_board(game.pos));
}
