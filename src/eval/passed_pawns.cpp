/*
 * Scores one side's passed pawns one by one. The path ahead, rooks on the file, pawn neighbours
 * and the distances of both kings add up to a pawn's prospects, which then scale the worth of its
 * rank. The attack maps of both sides must be complete by then, since the walk up the board
 * compares them square by square.
 */
#include "eval/passed_pawns.h"

#include <algorithm>
#include <cstdlib>

#include "board/score.h"
#include "eval/params.h"

namespace vantor {
namespace {

// Prospects are in eighths of the value of the pawn's rank.
constexpr int ORDINARY_PROSPECTS = 8;
// Caps a pawn at four times the value of its rank.
constexpr int BEST_PROSPECTS = 32;

inline int distance(square a, square b) {
    return std::max(std::abs(file_of(a) - file_of(b)), std::abs(rank_of(a) - rank_of(b)));
}

// Walks the pawn up the board for as long as that is safe.
inline int path_prospects(const position& pos, color us, square sq, bitboard defended, bitboard attacked) {
    // A pawn on its fifth rank that finds the seventh occupied gets 8 + 2 - 1 = 9.
    int prospects = ORDINARY_PROSPECTS;
    while (relative_rank(us, sq) != RANK_8) {
        sq += pawn_step(us);
        if (!pos.is_empty(sq)) return prospects - 1;
        if (contains(attacked & ~defended, sq)) return prospects - 2;
        // An attacked square without defence has already ended the walk, so 24 means that neither
        // side covers the promotion square.
        if (relative_rank(us, sq) == RANK_8) return contains(defended, sq) ? 28 : 24;
        prospects += 2;
    }
    return prospects;
}

// An own rook helps from behind; an enemy rook hinders from either end of the file.
inline int rook_prospects(const position& pos, color us, square sq) {
    const bitboard file = file_attacks(sq, pos.occupied_bb);
    // The bits below the pawn's are the lower ranks, which lie behind a white pawn and ahead of a
    // black one.
    const bitboard below = square_bit(sq) - 1;
    const bitboard behind = file & (us == WHITE ? below : ~below);
    return (behind & pos.pieces(us, ROOK) ? 4 : 0) - (file & pos.pieces(opponent(us), ROOK) ? 4 : 0);
}

}  // namespace

template <color Us>
int evaluate_passed_pawns(const position& pos, const pawn_entry& pawns, const piece_activity& own,
                          const piece_activity& enemy) {
    const bitboard own_pawns = pos.pieces(Us, PAWN);
    int total = 0;
    // The passed set holds both colours.
    for (const square sq : squares_of(pawns.passed & own_pawns)) {
        int prospects =
            path_prospects(pos, Us, sq, own.attacked, enemy.attacked) + rook_prospects(pos, Us, sq);
        // Looking east only counts two pawns abreast once.
        if (shift(square_bit(sq), EAST) & own_pawns) {
            total += eval_params.passed_pawn_connected;
            prospects += 1;
        }
        // Own pawns that defend this square stand where an enemy pawn on it would attack.
        if (pawn_attacks[opponent(Us)][sq] & own_pawns) {
            total += eval_params.passed_pawn_connected;
            prospects += 2;
        }
        prospects += distance(sq, pos.king_square[opponent(Us)]) - distance(sq, pos.king_square[Us]);
        const int rank_value = eval_params.passed_pawn_rank[RANK_8 - relative_rank(Us, sq)];
        // With 12 prospects, a pawn on its fifth rank earns 60 * 12 / 8 = 90. The lower clamp
        // keeps a hopeless pawn at 0 and not below.
        total += rank_value * std::clamp(prospects, 0, BEST_PROSPECTS) / ORDINARY_PROSPECTS;
    }
    return low_16_bits(total);
}

template int evaluate_passed_pawns<WHITE>(const position&, const pawn_entry&, const piece_activity&,
                                          const piece_activity&);
template int evaluate_passed_pawns<BLACK>(const position&, const pawn_entry&, const piece_activity&,
                                          const piece_activity&);

}  // namespace vantor
