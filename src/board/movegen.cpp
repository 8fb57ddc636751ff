/*
 * Writes pseudo-legal moves into the caller's array by computing a bitboard of targets and
 * unpacking it square by square. The add_ helpers take the write position and return the advanced
 * one, so the order of the calls is the order of the list. The generators differ mainly in the
 * target sets they pass down. Outside castling, the safety of the king is tested only among the
 * evasions, for pawns and kings.
 */
#include "board/movegen.h"

#include <span>

#include "board/attacks.h"

namespace vantor {
namespace {

using promotion_order = std::span<const piece_type>;

constexpr std::array KNIGHT_FIRST = {KNIGHT, BISHOP, ROOK, QUEEN};
constexpr std::array QUEEN_FIRST = {QUEEN, KNIGHT, ROOK, BISHOP};
constexpr std::array QUEEN_ONLY = {QUEEN};

constexpr bitboard PROMOTION_SQUARES = rank_bb(RANK_1) | rank_bb(RANK_8);

// Pawn moves that all cover the same distance from origin to target.
inline move* add_pawn_moves(move* list, bitboard targets, int distance, promotion_order promotions) {
    // Subtracting the distance gives back the origin: a white double step to E4 (28) with distance
    // 16 came from E2 (12).
    for (const square to : squares_of(targets)) {
        if (contains(PROMOTION_SQUARES, to)) {
            for (const piece_type piece : promotions) *list++ = encode_move(to - distance, to, piece);
        } else {
            *list++ = encode_move(to - distance, to);
        }
    }
    return list;
}

inline move* add_pawn_captures(move* list, color us, bitboard pawns, bitboard targets,
                               promotion_order westward, promotion_order eastward) {
    // The square ahead is only a stepping stone and may be occupied. Captures to the west all come
    // first.
    const bitboard ahead = shift(pawns, forward(us));
    list = add_pawn_moves(list, shift(ahead, WEST) & targets, pawn_step(us) + WEST, westward);
    return add_pawn_moves(list, shift(ahead, EAST) & targets, pawn_step(us) + EAST, eastward);
}

// Single steps, then double steps.
inline move* add_pawn_steps(const position& pos, move* list, bitboard pawns, bitboard targets,
                            promotion_order promotions) {
    const color us = pos.side_to_move;
    // An unblocked single step that lands on the third rank began on the second, so it may go on.
    // Targets are applied last, as a double step can block a check where the single step cannot.
    const bitboard single_steps = shift(pawns, forward(us)) & ~pos.occupied_bb;
    const bitboard double_steps =
        shift(single_steps & relative_rank_bb(us, RANK_3), forward(us)) & ~pos.occupied_bb;
    list = add_pawn_moves(list, single_steps & targets, pawn_step(us), promotions);
    return add_pawn_moves(list, double_steps & targets, 2 * pawn_step(us), promotions);
}

// `targets` must leave out the mover's own pieces, as nothing here does.
template <piece_type Piece>
move* add_moves_of(const position& pos, move* list, bitboard targets) {
    for (const square from : squares_of(pos.pieces(pos.side_to_move, Piece)))
        for (const square to : squares_of(attacks_from(Piece, from, pos.occupied_bb) & targets))
            *list++ = encode_move(from, to);
    return list;
}

// The comma fold runs left to right, so the pieces are written in the order of the template
// arguments.
template <piece_type... Pieces>
move* add_piece_moves(const position& pos, move* list, bitboard targets) {
    ((list = add_moves_of<Pieces>(pos, list, targets)), ...);
    return list;
}

bitboard ep_target(const position& pos) { return pos.ep_square == NO_SQUARE ? 0 : square_bit(pos.ep_square); }

move castling_move(color us, wing where) {
    return encode_move(castling(us, where).king_from, castling(us, where).king_to);
}

bool castling_gives_check(const position& pos, wing where) {
    const auto [king_from, king_to, rook_from, rook_to] = castling(pos.side_to_move, where);
    // This clears both origins and fills both destinations only if the destinations are empty, so
    // may_castle is asked first.
    const bitboard occupied = pos.occupied_bb ^ set_of(king_from, king_to, rook_from, rook_to);
    return contains(rook_attacks(rook_to, occupied), pos.king_square[pos.other_side()]);
}

// Captures of the checker and moves between it and the king. Only the pawns are tested for pins.
move* add_captures_and_blocks(const position& pos, move* list, square checker) {
    const color us = pos.side_to_move;
    const bitboard blocks = between_table[pos.king_square[us]][checker];
    // A checking pawn that has just made a double step can also be taken en passant: black's on D5
    // (35) plus 8 is D6 (43). A checker on A8 (56) plus 8 equals NO_SQUARE, but ep_target then
    // adds nothing.
    const bitboard captures =
        square_bit(checker) | (checker + pawn_step(us) == pos.ep_square ? ep_target(pos) : 0);

    bitboard pawns = pos.pieces(us, PAWN);
    // Only a pawn in line with the king can be pinned, and a pinned pawn can neither take another
    // checker nor block its line.
    for (const square pawn : squares_of(pawns & attacks_from(QUEEN, pos.king_square[us], pos.occupied_bb)))
        if (is_pinned(pos, pawn, us)) pawns ^= square_bit(pawn);

    list = add_pawn_captures(list, us, pawns, captures, KNIGHT_FIRST, QUEEN_FIRST);
    list = add_pawn_steps(pos, list, pawns, blocks, QUEEN_FIRST);
    return add_piece_moves<KNIGHT, BISHOP, ROOK, QUEEN>(pos, list, square_bit(checker) | blocks);
}

move* add_king_escapes(const position& pos, move* list) {
    const color us = pos.side_to_move;
    // Going through the bitboard writes nothing for a side without a king.
    for (const square from : squares_of(pos.pieces(us, KING))) {
        // The king must not shield the squares behind it.
        const bitboard occupied = pos.occupied_bb ^ square_bit(from);
        for (const square to : squares_of(king_attacks[from] & ~pos.color_bb[us]))
            if (!attackers_of(pos, to, pos.color_bb[opponent(us)], occupied)) *list++ = encode_move(from, to);
    }
    return list;
}

}  // namespace

move* generate_moves(const position& pos, move* list) {
    const color us = pos.side_to_move;
    const bitboard pawns = pos.pieces(us, PAWN);
    // The en-passant square is empty, so the enemy pieces alone would miss that capture.
    list = add_pawn_captures(list, us, pawns, pos.color_bb[opponent(us)] | ep_target(pos), KNIGHT_FIRST,
                             QUEEN_FIRST);
    list = add_pawn_steps(pos, list, pawns, ALL_SQUARES, QUEEN_FIRST);
    list = add_piece_moves<KNIGHT, BISHOP, ROOK, QUEEN, KING>(pos, list, ~pos.color_bb[us]);
    for (const wing where : WINGS)
        if (may_castle(pos, where)) *list++ = castling_move(us, where);
    return list;
}

move* generate_captures(const position& pos, move* list) {
    const color us = pos.side_to_move;
    const bitboard pawns = pos.pieces(us, PAWN);
    const bitboard enemies = pos.color_bb[opponent(us)];
    list = add_pawn_captures(list, us, pawns, enemies | ep_target(pos), QUEEN_ONLY, QUEEN_ONLY);
    list = add_pawn_steps(pos, list, pawns, PROMOTION_SQUARES, QUEEN_ONLY);
    return add_piece_moves<KNIGHT, BISHOP, ROOK, QUEEN, KING>(pos, list, enemies);
}

move* generate_checks(const position& pos, move* list) {
    const color us = pos.side_to_move;
    const square king = pos.king_square[opponent(us)];
    const bitboard empty = ~pos.occupied_bb;
    // Looking outward from the enemy king finds the squares from which a piece would attack it.
    // Keeping only the empty ones leaves captures out.
    const bitboard diagonal_checks = bishop_attacks(king, pos.occupied_bb) & empty;
    const bitboard straight_checks = rook_attacks(king, pos.occupied_bb) & empty;
    const bitboard pawn_checks = pawn_attacks[opponent(us)][king] & ~PROMOTION_SQUARES;

    list = add_pawn_steps(pos, list, pos.pieces(us, PAWN), pawn_checks, {});
    list = add_moves_of<KNIGHT>(pos, list, knight_attacks[king] & empty);
    list = add_moves_of<BISHOP>(pos, list, diagonal_checks);
    list = add_moves_of<ROOK>(pos, list, straight_checks);
    list = add_moves_of<QUEEN>(pos, list, diagonal_checks | straight_checks);
    for (const wing where : WINGS)
        if (may_castle(pos, where) && castling_gives_check(pos, where)) *list++ = castling_move(us, where);
    return list;
}

move* generate_evasions(const position& pos, move* list, bitboard checkers_bb) {
    // `checkers_bb` must not be empty here. No single capture or block answers two checkers, so
    // then only king moves remain.
    if (!more_than_one(checkers_bb)) list = add_captures_and_blocks(pos, list, first_bit(checkers_bb));
    return add_king_escapes(pos, list);
}

}  // namespace vantor
