// Who attacks what in a position: checks, pins and the right to castle.
#pragma once

#include "board/position.h"

namespace vantor {

// The pieces of both colours that attack a square when sliders are blocked by `occupied`.
inline bitboard attackers_of(const position& pos, square sq, bitboard occupied) {
    return (pawn_attacks[BLACK][sq] & pos.pieces(WHITE, PAWN)) |
           (pawn_attacks[WHITE][sq] & pos.pieces(BLACK, PAWN)) | (knight_attacks[sq] & pos.piece_bb[KNIGHT]) |
           (king_attacks[sq] & pos.piece_bb[KING]) | (bishop_attacks(sq, occupied) & pos.diagonal_sliders()) |
           (rook_attacks(sq, occupied) & pos.straight_sliders());
}

inline bool square_attacked(const position& pos, square sq, color by) {
    return (attackers_of(pos, sq, pos.occupied_bb) & pos.color_bb[by]) != 0;
}

// The pieces that attack the king of the side to move.
inline bitboard checkers(const position& pos) {
    return attackers_of(pos, pos.king_square[pos.side_to_move], pos.occupied_bb) &
           pos.color_bb[pos.other_side()];
}

inline bool in_check(const position& pos) { return checkers(pos) != 0; }

// Would an enemy slider attack the king of `side` through `sq` if that square were empty?
bool is_pinned(const position& pos, square sq, color side);

// The side to move has the right, the path is empty, and the king neither leaves, crosses nor enters check.
bool may_castle(const position& pos, wing where);

}  // namespace vantor
