/*
 * Walks over one side's knights, bishops, rooks and queens and gathers their placement, their
 * score, the squares they attack and their weight against the enemy king. The pawn entry supplies
 * the squares free of enemy pawn attacks and the files that hold pawns, so it must be ready first.
 * The result serves both sides later: the own side's score, and the opponent's king safety and
 * passed pawns.
 */
#include "eval/pieces.h"

#include "board/score.h"
#include "eval/params.h"

namespace vantor {
namespace {

constexpr int MOBILITY_STEPS = 32;
constexpr int TRAPPED_BISHOP = -100;

// What a piece sees when the own sliders that move along the same lines do not block it.
template <piece_type Piece>
bitboard attacks_through_battery(const position& pos, color us, square sq) {
    const bitboard for_straight = pos.occupied_bb & ~(pos.color_bb[us] & pos.straight_sliders());
    const bitboard for_diagonal = pos.occupied_bb & ~(pos.color_bb[us] & pos.diagonal_sliders());
    // A rook gets the straight lines only; a queen gets both sets, each with its own kind of
    // slider taken off the board.
    return rook_attacks(sq, for_straight) | (Piece == QUEEN ? bishop_attacks(sq, for_diagonal) : 0);
}

inline int mobility_value(piece_type piece, bitboard attacks, bitboard own, bitboard safe) {
    // The first count leaves out squares held by own pieces, the second those attacked by enemy
    // pawns. A knight with 5 and 4 such squares gets 0 - 5 = -5.
    return eval_params.mobility[piece * MOBILITY_STEPS + pop_count(attacks & ~own)] +
           eval_params.safe_mobility[piece * MOBILITY_STEPS + pop_count(attacks & safe)];
}

inline int major_piece_placement(color us, square sq, const pawn_entry& pawns) {
    const int own_pawn = pawns.pawn_files[us] >> file_of(sq) & 1;
    const int enemy_pawn = pawns.pawn_files[opponent(us)] >> file_of(sq) & 1;
    return eval_params.major_piece_seventh[relative_rank(us, sq) == RANK_7] +
           eval_params.major_piece_file[own_pawn + 2 * enemy_pawn];
}

// Bishops that took a rook's pawn and had the door shut behind them.
inline bitboard trapped_bishops(const position& pos, color us) {
    const bitboard doors = pos.pieces(opponent(us), PAWN) & relative_set(us, set_of(B6, G6));
    // An own pawn on b6 would attack a7, so the enemy pawn there picks out the bishop on a7 and
    // not one on h7.
    return pos.pieces(us, BISHOP) & relative_set(us, set_of(A7, H7)) & pawn_attack_set(us, doors);
}

template <color Us, piece_type Piece>
void add_pieces(const position& pos, const pawn_entry& pawns, piece_activity& activity) {
    const bitboard own = pos.color_bb[Us];
    const bitboard enemy_zone = king_zone(pos, opponent(Us));
    for (const square sq : squares_of(pos.pieces(Us, Piece))) {
        activity.placement += piece_square_value(Us, Piece, sq);
        bitboard attacks = 0;
        if constexpr (Piece == KNIGHT || Piece == BISHOP) {
            attacks = attacks_from(Piece, sq, pos.occupied_bb);
            activity.score += mobility_value(Piece, attacks, own, pawns.safe[Us]);
        } else {
            attacks = attacks_through_battery<Piece>(pos, Us, sq);
            const int mobility = mobility_value(Piece, attacks, own, pawns.safe[Us]);
            // The queen's mobility counts half, and it wraps to 16 bits before it is halved.
            activity.score += Piece == QUEEN ? low_16_bits(mobility) / 2 : mobility;
            activity.score += major_piece_placement(Us, sq, pawns);
            // Only mobility looks through other pieces.
            const bitboard sliders = pos.straight_sliders() | (Piece == QUEEN ? pos.piece_bb[BISHOP] : 0);
            // The true attacks differ only if an own slider was in view, so the second lookup is
            // made just then.
            if (attacks & own & sliders) attacks = attacks_from(Piece, sq, pos.occupied_bb);
        }
        // A bishop is worth more the more of its own pawns stand out of its way.
        if (Piece == BISHOP)
            activity.score += pawns.pawn_colour[Us][contains(DARK_SQUARES, sq) ? LIGHT : DARK];
        if (Piece == ROOK) activity.attacked_by_rooks |= attacks;
        // A piece adds its weight once, however many squares of the zone it hits. Knights add
        // nothing here, although the table has a weight for them.
        if (Piece != KNIGHT && (attacks & enemy_zone))
            activity.king_attack_units += eval_params.king_attack_weights[Piece];
        activity.attacked |= attacks;
    }
}

}  // namespace

template <color Us>
[[gnu::flatten]] piece_activity evaluate_pieces(const position& pos, const pawn_entry& pawns) {
    piece_activity activity;
    // Squares that are not safe for the opponent are those that own pawns attack.
    activity.attacked = ~pawns.safe[opponent(Us)];
    for (const square king : squares_of(pos.pieces(Us, KING))) activity.attacked |= king_attacks[king];

    add_pieces<Us, KNIGHT>(pos, pawns, activity);
    add_pieces<Us, BISHOP>(pos, pawns, activity);
    add_pieces<Us, ROOK>(pos, pawns, activity);
    add_pieces<Us, QUEEN>(pos, pawns, activity);
    if (more_than_one(pos.pieces(Us, BISHOP))) activity.score += eval_params.bishop_pair;
    activity.score += TRAPPED_BISHOP * pop_count(trapped_bishops(pos, Us));
    return activity;
}

// The header only declares the template, so other source files link against these two instances.
template piece_activity evaluate_pieces<WHITE>(const position&, const pawn_entry&);
template piece_activity evaluate_pieces<BLACK>(const position&, const pawn_entry&);

}  // namespace vantor
