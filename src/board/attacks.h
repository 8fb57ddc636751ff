// Who attacks what in a position: checks, pins and the right to castle.
#pragma once

#include "board/position.h"

namespace vantor {

// Those of the `candidates` that attack a square when sliders are blocked by `occupied`.
[[gnu::always_inline]] inline bitboard attackers_of(const position& pos, square sq, bitboard candidates,
                                                    bitboard occupied) {
    const bitboard pawns =
        (pawn_attacks[BLACK][sq] & pos.color_bb[WHITE]) | (pawn_attacks[WHITE][sq] & pos.color_bb[BLACK]);
    bitboard attackers = (pawns & pos.piece_bb[PAWN]) | (knight_attacks[sq] & pos.piece_bb[KNIGHT]) |
                         (king_attacks[sq] & pos.piece_bb[KING]);
    if (const bitboard sliders = candidates & pos.diagonal_sliders() & diagonal_rays[sq])
        attackers |= sliders & bishop_attacks(sq, occupied);
    if (const bitboard sliders = candidates & pos.straight_sliders() & straight_rays[sq])
        attackers |= sliders & rook_attacks(sq, occupied);
    return attackers & candidates;
}

inline bool square_attacked(const position& pos, square sq, color by) {
    return attackers_of(pos, sq, pos.color_bb[by], pos.occupied_bb) != 0;
}

// The pieces that attack the king of the side to move.
inline bitboard checkers(const position& pos) {
    return attackers_of(pos, pos.king_square[pos.side_to_move], pos.color_bb[pos.other_side()],
                        pos.occupied_bb);
}

inline bool in_check(const position& pos) { return checkers(pos) != 0; }

// Would an enemy slider attack the king of `side` through `sq` if that square were empty?
bool is_pinned(const position& pos, square sq, color side);

// The side to move has the right, the path is empty, and the king neither leaves, crosses nor enters check.
bool may_castle(const position& pos, wing where);

}  // namespace vantor
