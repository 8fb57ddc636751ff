/*
 * Plays out the captures on one square without touching the position; only local copies of the
 * occupied and attacker sets change. A forward pass lets the sides recapture in turn, cheapest
 * piece first, and notes each running balance. A backward pass then lets each side stop where
 * going on would cost it.
 */
#include "search/exchange.h"

#include <algorithm>
#include <array>

#include "board/attacks.h"
#include "board/score.h"
#include "eval/params.h"

namespace vantor {
namespace {

inline int value_of(piece_type piece) { return eval_params.piece_values[piece]; }
inline int promotion_gain() { return value_of(QUEEN) - value_of(PAWN); }

inline bool promotes(const position& pos, square to, square from) {
    return pos.square_piece[from] == PAWN && contains(rank_bb(RANK_1) | rank_bb(RANK_8), to);
}

// There must be at least one attacker, or the loop runs past the last piece type.
inline piece_type least_valuable(const position& pos, bitboard attackers) {
    int piece = PAWN;
    while (!(attackers & pos.piece_bb[piece])) ++piece;
    return static_cast<piece_type>(piece);
}

// The sliders that a piece which has just captured from `origin` was hiding.
inline bitboard uncovered(const position& pos, square origin, square to, bitboard occupied) {
    // The captor must already be gone from `occupied`, or it would still block the line. A knight
    // shares no line with the square and uncovers nothing.
    if (contains(diagonal_rays[to], origin)) return bishop_attacks(to, occupied) & pos.diagonal_sliders();
    if (contains(straight_rays[to], origin)) return rook_attacks(to, occupied) & pos.straight_sliders();
    return 0;
}

}  // namespace

int uncontested_gain(const position& pos, square to, square from) {
    return low_16_bits(value_of(pos.square_piece[to]) + (promotes(pos, to, from) ? promotion_gain() : 0));
}

int static_exchange_eval(const position& pos, square to, square from) {
    std::array<std::int16_t, 64> gain;  // every capture takes a piece off the board
    gain[0] = low_16_bits(uncontested_gain(pos, to, from));
    int at_stake = promotes(pos, to, from) ? promotion_gain() : value_of(pos.square_piece[from]);

    bitboard occupied = pos.occupied_bb ^ square_bit(from);
    bitboard attackers = attackers_of(pos, to, occupied, occupied);
    int captures = 0;
    for (color side = pos.other_side(); attackers & pos.color_bb[side]; side = opponent(side)) {
        const piece_type piece = least_valuable(pos, attackers & pos.color_bb[side]);
        const square origin = first_bit(attackers & pos.pieces(side, piece));
        occupied ^= square_bit(origin);
        // The mask keeps used pieces from being found again.
        attackers = (attackers | uncovered(pos, origin, to, occupied)) & occupied;
        // With a pawn at 100 and a rook at 500, a rook that takes a guarded pawn gives 100, then
        // 500 - 100 = 400. The backward pass turns that into min(100, -400) = -400.
        gain[captures + 1] = low_16_bits(at_stake - gain[captures]);
        ++captures;
        at_stake = value_of(piece);
    }

    // Either side may decline to capture.
    for (; captures > 0; --captures)
        gain[captures - 1] = std::min(gain[captures - 1], low_16_bits(-gain[captures]));
    return gain[0];
}

}  // namespace vantor
