/*
 * Answers pin and castling questions by asking which enemy pieces attack a square, under the real
 * or a changed occupancy.
 */
#include "board/attacks.h"

namespace vantor {

bool is_pinned(const position& pos, square sq, color side) {
    const square king = pos.king_square[side];
    const bitboard enemies = pos.color_bb[opponent(side)];
    // A slider already giving check is in both sets, so it does not count as pinning.
    return attackers_of(pos, king, enemies, pos.occupied_bb & ~square_bit(sq)) !=
           attackers_of(pos, king, enemies, pos.occupied_bb);
}

bool may_castle(const position& pos, wing where) {
    const color us = pos.side_to_move;
    const bitboard path = where == KING_SIDE ? castle_path_kingside[us] : castle_path_queenside[us];
    if (!(pos.castle_rights & castle_right(us, where)) || (pos.occupied_bb & path)) return false;
    const castling_squares castle = castling(us, where);
    const color them = opponent(us);
    // The rook lands on the square that the king crosses.
    return !in_check(pos) && !square_attacked(pos, castle.rook_to, them) &&
           !square_attacked(pos, castle.king_to, them);
}

}  // namespace vantor
