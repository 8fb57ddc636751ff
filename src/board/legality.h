// Which moves may be played, and playing them.
#pragma once

#include <vector>

#include "board/position.h"

namespace vantor {

// Could the side to move play this, king safety aside? The word may be another position's move.
bool move_is_pseudo_legal(const position& pos, move m);

// Does this pseudo-legal move leave the mover's king safe?
bool move_is_legal(const position& pos, move m);

// Both tests, for a move of unknown origin.
inline bool move_is_playable(const position& pos, move m) {
    return move_is_pseudo_legal(pos, m) && move_is_legal(pos, m);
}

// Removes the illegal moves, each by putting the last move in its place, and returns the new end.
move* filter_legal_moves(const position& pos, move* begin, move* end);

std::vector<move> legal_moves(const position& pos);

// Plays a pseudo-legal move or the null move. Refuses, changing nothing, to leave the mover's king attacked.
inline bool make_move(position& pos, move m) {
    if (m != NULL_MOVE && !move_is_legal(pos, m)) return false;
    apply_move(pos, m);
    return true;
}

}  // namespace vantor
