// The terms of the knights, bishops, rooks and queens, and the attacks that are found along the way.
#pragma once

#include "board/position.h"
#include "eval/pawns.h"

namespace vantor {

// What one side's pieces do. Their attacks are worked out once, here, for all the terms that need them.
struct piece_activity {
    int score = 0;
    int placement = 0;                   // the sum of the piece-square values
    std::int64_t king_attack_units = 0;  // that the sliders bring against the enemy king
    bitboard attacked = 0;               // by anything, pawns and king included
    bitboard attacked_by_rooks = 0;
};

// The king's square and its neighbours.
inline bitboard king_zone(const position& pos, color side) {
    return king_attacks[pos.king_square[side]] | square_bit(pos.king_square[side]);
}

template <color Us>
piece_activity evaluate_pieces(const position& pos, const pawn_entry& pawns);

}  // namespace vantor
