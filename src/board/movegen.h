// Pseudo-legal move lists. The order of the moves is fixed: it breaks ties in the search.
#pragma once

#include <array>

#include "board/position.h"

namespace vantor {

// Room for the moves of any arrangement of pieces. A square is reached by at most 16 pieces and a piece
// reaches at most 27 squares, which allows 640 moves; the promotions add at most 72.
constexpr int MAX_MOVES = 768;

using move_list = std::array<move, MAX_MOVES>;

// Each generator writes its moves from `list` on and returns the end of what it wrote.

move* generate_moves(const position& pos, move* list);

// Captures and promotions, the latter to a queen only.
move* generate_captures(const position& pos, move* list);

// Quiet moves that give direct check, and castling whose rook does.
move* generate_checks(const position& pos, move* list);

// Replies to a check by the pieces on `checkers_bb`.
move* generate_evasions(const position& pos, move* list, bitboard checkers_bb);

// The evasions when in check, otherwise all moves.
inline move* generate_replies(const position& pos, move* list, bitboard checkers_bb) {
    return checkers_bb != 0 ? generate_evasions(pos, list, checkers_bb) : generate_moves(pos, list);
}

// Copies a list that ends with NO_MOVE, that end included.
inline void copy_move_list(move* destination, const move* source) {
    while (*source != NO_MOVE) *destination++ = *source++;
    *destination = NO_MOVE;
}

}  // namespace vantor
