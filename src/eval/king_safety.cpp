/*
 * Values one king as the sum of two parts: a table entry picked by the weight of the enemy's
 * attack on its zone, and the pawn cover of the wing it stands on or may still castle to. The
 * enemy's piece activity and the pawn entry must both be finished before this runs.
 */
#include "eval/king_safety.h"

#include <algorithm>

#include "board/score.h"
#include "eval/params.h"

namespace vantor {
namespace {

// The last index of the king_safety table.
constexpr std::int64_t MAX_ATTACK_UNITS = 40;

// By the file of white's king on its back rank: where that king shuts a rook in.
constexpr std::array<bitboard, 8> trapped_rook_masks = {
    set_of(A1, A2),         set_of(A1, B1, A2), set_of(A1, B1, C1, A2), 0, 0,
    set_of(F1, G1, H1, H2), set_of(G1, H1, H2), set_of(H1, H2)};

// A king that may still castle has half a claim on the shelter of that wing.
inline int castling_prospects(const position& pos, color us, const pawn_entry& pawns) {
    if (!(pos.castle_rights & castle_rights_of(us))) return eval_params.lost_castling[1];
    int value = 0;
    // With a shelter of 30 on the king's side and the other right lost, the sum is 30 / 2 - 20 =
    // -5.
    for (const wing where : WINGS)
        value += pos.castle_rights & castle_right(us, where) ? pawns.shelter[us][where] / 2
                                                             : eval_params.lost_castling[0];
    return value;
}

inline int shelter(const position& pos, color us, const pawn_entry& pawns) {
    const square king = pos.king_square[us];
    if (!contains(shelter_files[KING_SIDE] | shelter_files[QUEEN_SIDE], king))
        return castling_prospects(pos, us, pawns);

    const int cover = pawns.shelter[us][contains(shelter_files[KING_SIDE], king) ? KING_SIDE : QUEEN_SIDE];
    // A king that has left its back rank, say for g2, also pays for lost castling; one on g1 or c1
    // counts as castled and does not.
    if (relative_rank(us, king) != RANK_1) return cover + castling_prospects(pos, us, pawns);
    const bool rook_trapped = pos.pieces(us, ROOK) & relative_set(us, trapped_rook_masks[file_of(king)]);
    return cover + (rook_trapped ? eval_params.trapped_rook : 0);
}

}  // namespace

template <color Us>
int evaluate_king_safety(const position& pos, const pawn_entry& pawns, const piece_activity& enemy) {
    const std::int64_t pawn_hits = pop_count(king_zone(pos, Us) & ~pawns.safe[Us]);
    // A queen, a rook and two zone squares hit by pawns make 5 + 3 + 2 * 2 = 12 units, which read
    // 20 from the table.
    const std::int64_t units = enemy.king_attack_units + pawn_hits * eval_params.king_attack_weights[PAWN];
    // The weights can be set to anything 32 bits hold, so the sum is made in 64 bits and clamped
    // before it becomes an index.
    const auto danger = static_cast<std::size_t>(std::clamp<std::int64_t>(units, 0, MAX_ATTACK_UNITS));
    return low_16_bits(eval_params.king_safety[danger] + shelter(pos, Us, pawns));
}

template int evaluate_king_safety<WHITE>(const position&, const pawn_entry&, const piece_activity&);
template int evaluate_king_safety<BLACK>(const position&, const pawn_entry&, const piece_activity&);

}  // namespace vantor
