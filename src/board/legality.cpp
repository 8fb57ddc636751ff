/*
 * Tests moves in two stages: whether the piece could make the move at all, then whether the
 * mover's king is left attacked. move_is_legal relies on the first stage; generated moves skip
 * that stage and go straight to the filter. The position is only read.
 */
#include "board/legality.h"

#include "board/attacks.h"
#include "board/movegen.h"

namespace vantor {
namespace {

bool pawn_move_is_pseudo_legal(const position& pos, square from, square to, piece_type promotion) {
    const color us = pos.side_to_move;
    const bool promotes = relative_rank(us, to) == RANK_8;
    // A promotion piece is required on the last rank and refused elsewhere.
    if (promotes != (promotion != NO_PROMOTION) || promotion > QUEEN) return false;
    if (contains(pawn_attacks[us][from], to)) return !pos.is_empty(to) || to == pos.ep_square;

    const square ahead = from + pawn_step(us);
    if (to == ahead) return pos.is_empty(to);
    return to == ahead + pawn_step(us) && relative_rank(us, from) == RANK_2 && pos.is_empty(ahead) &&
           pos.is_empty(to);
}

}  // namespace

bool move_is_pseudo_legal(const position& pos, move m) {
    const color us = pos.side_to_move;
    const square from = from_square(m);
    const square to = to_square(m);
    if (pos.square_color[from] != us || pos.square_color[to] == us) return false;

    const piece_type piece = pos.square_piece[from];
    if (piece == PAWN) return pawn_move_is_pseudo_legal(pos, from, to, promotion_of(m));
    if (promotion_of(m) != NO_PROMOTION) return false;
    // king_attacks holds no two-square step, so castling has to be decided before the table is
    // asked.
    if (piece == KING && from == relative_square(us, E1) && is_castling(from, to))
        return may_castle(pos, castling_wing(from, to));
    return contains(attacks_from(piece, from, pos.occupied_bb), to);
}

// The mover's own pieces only block, so the test needs the new occupancy and the enemies left, not a new
// board. A castling rook is left where it was: it can uncover nothing from the corner.
bool move_is_legal(const position& pos, move m) {
    const color us = pos.side_to_move;
    const square from = from_square(m);
    const square to = to_square(m);
    const piece_type piece = pos.square_piece[from];
    const square king = piece == KING ? to : pos.king_square[us];
    // A white pawn going from e5 to d6 en passant captures on d5.
    const bitboard captured = square_bit(piece == PAWN && to == pos.ep_square ? to - pawn_step(us) : to);
    // With from cleared, a king on e1 checked by a rook on a1 gains nothing by stepping to f1. The
    // destination is set last because an ordinary capture has just cleared it.
    const bitboard occupied = (pos.occupied_bb & ~square_bit(from) & ~captured) | square_bit(to);
    return !attackers_of(pos, king, pos.color_bb[opponent(us)] & ~captured, occupied);
}

move* filter_legal_moves(const position& pos, move* begin, move* end) {
    // The move brought in from the end is still untested, so slot stays where it is.
    for (move* slot = begin; slot < end;) {
        if (move_is_legal(pos, *slot))
            ++slot;
        else
            *slot = *--end;
    }
    return end;
}

std::vector<move> legal_moves(const position& pos) {
    move_list list;
    return {list.data(), filter_legal_moves(pos, list.data(), generate_moves(pos, list.data()))};
}

}  // namespace vantor
