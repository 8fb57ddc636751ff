/*
 * Scores a position from the point of view of the side to move and keeps the result under the
 * position's key. A miss first fetches or builds the pawn entry and then gathers the piece
 * activity of both colours. Only after that is either side summed up, because king safety and
 * passed pawns also read what the opponent attacks. Each side ends with an opening and an endgame
 * sum, and the phase decides how the two differences are mixed.
 */
#include "eval/evaluate.h"

#include <algorithm>

#include "board/score.h"
#include "eval/king_safety.h"
#include "eval/params.h"
#include "eval/passed_pawns.h"
#include "eval/pieces.h"

namespace vantor {
namespace {

constexpr int FULL_PHASE = 128;
constexpr std::array<int, 7> endgame_piece_values = {120, 300, 325, 500, 950, 10000, 0};
constexpr std::array<bitboard, 2> minor_home_squares = {set_of(B1, C1, F1, G1), set_of(B8, C8, F8, G8)};

struct phased_score {
    int mg = 0;  // opening
    int eg = 0;  // endgame
};

// The full set adds up to 32 + 16 + 16 + 18 + 20 + 18 + 8 = 128, so the phase starts at 0 and
// grows as men, castling rights and back-rank squares are given up. The caps keep promoted pieces
// from lifting the sum above 128, which would turn the phase negative.
int game_phase(const position& pos) {
    int opening = 2 * std::min(pos.piece_count[WHITE] + pos.piece_count[BLACK], 16);
    for (const color side : COLORS) opening += pos.castle_rights & castle_rights_of(side) ? 8 : 0;
    opening += pop_count(pos.piece_bb[PAWN]);
    opening += 3 * std::min(pop_count(pos.piece_bb[KNIGHT] | pos.piece_bb[BISHOP]), 6);
    opening += 5 * std::min(pop_count(pos.piece_bb[ROOK]), 4);
    opening += 9 * std::min(pop_count(pos.piece_bb[QUEEN]), 2);
    opening += pop_count(pos.occupied_bb & (rank_bb(RANK_1) | rank_bb(RANK_8))) / 2;
    return FULL_PHASE - opening;
}

template <piece_type... Pieces>
phased_score material(const position& pos, color us) {
    return {.mg = ((pop_count(pos.pieces(us, Pieces)) * eval_params.piece_values[Pieces]) + ...),
            .eg = ((pop_count(pos.pieces(us, Pieces)) * endgame_piece_values[Pieces]) + ...)};
}

// Minor pieces should come out, and before the queen does.
inline int development(const position& pos, color us) {
    const bitboard at_home = (pos.pieces(us, KNIGHT) | pos.pieces(us, BISHOP)) & minor_home_squares[us];
    const int value = eval_params.undeveloped_minors[pop_count(at_home)];
    const bool queen_out = pos.square_piece[relative_square(us, D1)] != QUEEN;
    // The queen penalty hangs on the value, not on the count: with the default weights it needs at
    // least two minors at home. Three at home and no queen on d1 give -5 - 30 = -35.
    return value + (queen_out && value < eval_params.undeveloped_minors[1] ? eval_params.early_queen : 0);
}

// The number of squares that the king can walk to without touching the fence.
inline int king_region(square king, bitboard fence) {
    // The fill grows by one king step a pass and ends with the first pass that changes nothing.
    // Cutting the fence out after every step keeps it from crossing a closed line.
    bitboard region = with_neighbours(square_bit(king)) & ~fence;
    for (bitboard before = 0; region != before;) {
        before = region;
        region = with_neighbours(region) & ~fence;
    }
    return pop_count(region);
}

inline int endgame_terms(const position& pos, color us, const piece_activity& own) {
    const square enemy_king = pos.king_square[opponent(us)];
    // The table is the same from top to bottom, so black's king needs no mirrored square.
    int value = eval_params.king_centre[pos.king_square[us]];
    // A lone bishop wants the enemy king in a corner of one particular shade.
    if (const bitboard bishops = pos.pieces(us, BISHOP); pop_count(bishops) == 1)
        value += eval_params.bishop_corner[bishops & DARK_SQUARES ? mirrored(enemy_king) : enemy_king];
    if (const bitboard rooks = pos.pieces(us, ROOK))
        value += king_region(enemy_king, own.attacked_by_rooks | rooks);
    return value;
}

template <color Us>
phased_score evaluate_side(const position& pos, const pawn_entry& pawns, const piece_activity& own,
                           const piece_activity& enemy, eval_record& record) {
    // Kings are left out: each side has one, so they would cancel.
    phased_score sum = material<PAWN, KNIGHT, BISHOP, ROOK, QUEEN>(pos, Us);
    sum.mg += pawns.placement[Us] + own.placement;
    const int king_safety = evaluate_king_safety<Us>(pos, pawns, enemy);
    const int passed_pawns = evaluate_passed_pawns<Us>(pos, pawns, own, enemy);
    // This must come before the other terms are added, while the sum is still material and
    // placement alone.
    record.material[Us] = low_16_bits(sum.mg);
    record.king_safety_score[Us] = low_16_bits(king_safety);
    // Passed pawns count a quarter here and in full in the endgame; king safety counts in full
    // here and half there. Placement enters the opening sum only.
    sum.mg += development(pos, Us) + own.score + king_safety + passed_pawns / 4;
    sum.eg += endgame_terms(pos, Us, own) + own.score + king_safety / 2 + passed_pawns;
    return sum;
}

eval_record evaluate_position(const position& pos, const pawn_entry& pawns) {
    eval_record record{};
    const piece_activity white = evaluate_pieces<WHITE>(pos, pawns);
    const piece_activity black = evaluate_pieces<BLACK>(pos, pawns);
    const std::array sums = {evaluate_side<WHITE>(pos, pawns, white, black, record),
                             evaluate_side<BLACK>(pos, pawns, black, white, record)};

    const color us = pos.side_to_move;
    const color them = pos.other_side();
    // The structure is already a difference, so it is added to the mover's sums and must not enter
    // the opponent's too.
    const int structure = pawns.pawn_score[us] - pawns.pawn_score[them];
    const int opening = low_16_bits(sums[us].mg + structure + eval_params.tempo) - low_16_bits(sums[them].mg);
    const int endgame = low_16_bits(sums[us].eg + structure) - low_16_bits(sums[them].eg);
    record.phase = game_phase(pos);
    // With opening 40, endgame 80 and phase 32 this gives (80 * 32 + 40 * 96) / 128 = 50.
    record.score = low_16_bits((endgame * record.phase + opening * (FULL_PHASE - record.phase)) / FULL_PHASE);
    return record;
}

// Key 0 is both an empty entry and a board without pawns, so it never counts as a hit.
const pawn_entry& cached_pawns(const position& pos, eval_caches& caches) {
    pawn_entry& entry = caches.pawn_cache.slot(pos.pawn_hashkey);
    ++caches.stats.pawn_probes;
    if (entry.key != 0 && entry.key == pos.pawn_hashkey)
        ++caches.stats.pawn_hits;
    else
        entry = evaluate_pawns(pos);
    return entry;
}

}  // namespace

// A hit skips the pawn cache as well, so pawn_probes counts the misses of this cache and not the
// calls.
[[gnu::flatten]] int evaluate(const position& pos, eval_caches& caches) {
    eval_hash_entry& entry = caches.eval_cache.slot(pos.hashkey);
    ++caches.stats.eval_probes;
    if (entry.key == pos.hashkey)
        ++caches.stats.eval_hits;
    else
        entry = {pos.hashkey, evaluate_position(pos, cached_pawns(pos, caches))};
    return entry.record.score;
}

}  // namespace vantor
