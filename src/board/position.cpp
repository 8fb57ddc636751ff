/*
 * Plays moves and takes them back, keeping bitboards, square arrays, counts and hash keys in step.
 * apply_move pushes an undo_record before it changes the board, then lifts a captured piece and
 * moves the mover; unmake_move puts the pieces back and copies the old keys from that record.
 * Bitboards and keys change by exclusive or, so the helpers must be told what really stands on a
 * square. The rebuild functions derive the same state from the square arrays, and flip_board uses
 * them before replaying the game.
 */
#include "board/position.h"

#include <algorithm>
#include <utility>

#include "board/tables.h"

namespace vantor {
namespace {

// The rights that survive a move from or to each square.
constexpr by_square<int> castle_mask = [] {
    // A king's home square clears both rights of its side, a rook's only one: E1 clears bits 1 and
    // 4, H1 only bit 1.
    by_square<int> mask = on_every_square(~0);
    for (const color side : COLORS) {
        for (const wing where : WINGS) {
            mask[castling(side, where).king_from] &= ~castle_right(side, where);
            mask[castling(side, where).rook_from] &= ~castle_right(side, where);
        }
    }
    return mask;
}();

inline void toggle_bitboards(position& pos, color side, piece_type piece, square sq) {
    pos.piece_bb[piece] ^= square_bit(sq);
    pos.color_bb[side] ^= square_bit(sq);
    pos.occupied_bb ^= square_bit(sq);
}

inline void put_piece(position& pos, color side, piece_type piece, square sq) {
    toggle_bitboards(pos, side, piece, sq);
    pos.square_piece[sq] = piece;
    pos.square_color[sq] = side;
}

inline void lift_piece(position& pos, color side, piece_type piece, square sq) {
    toggle_bitboards(pos, side, piece, sq);
    pos.square_piece[sq] = NO_PIECE;
    pos.square_color[sq] = NO_COLOR;
}

// Kept apart from putting and lifting, because unmake_move restores the keys from the record
// instead.
inline void toggle_keys(position& pos, color side, piece_type piece, square sq) {
    const hash_key key = zobrist_piece[side][piece][sq];
    pos.hashkey ^= key;
    if (piece == PAWN) pos.pawn_hashkey ^= key;
}

inline void capture_piece(position& pos, color side, piece_type piece, square sq) {
    lift_piece(pos, side, piece, sq);
    toggle_keys(pos, side, piece, sq);
    if (piece != PAWN) --pos.piece_count[side];
    pos.fifty_count = 0;
}

// `lands_as` differs from `piece` in a promotion.
inline void move_piece(position& pos, color side, piece_type piece, square from, square to,
                       piece_type lands_as) {
    lift_piece(pos, side, piece, from);
    toggle_keys(pos, side, piece, from);
    put_piece(pos, side, lands_as, to);
    toggle_keys(pos, side, lands_as, to);
}

// The parity of the ply makes the same two moves in the other order give a different key.
hash_key path_key(move m, std::size_t ply) { return zobrist_path[from_to(m)][ply % 2]; }

// The move about to enter the history replaces the last but one in the key.
void update_path_hashkey(position& pos, move m, std::size_t ply) {
    // The move two plies back has the same parity, so `ply` reproduces the key it went in with: at
    // ply 5, move 3 leaves and moves 4 and 5 remain.
    if (ply >= 2) pos.path_hashkey ^= path_key(pos.game_history[ply - 2].played, ply);
    pos.path_hashkey ^= path_key(m, ply);
}

void move_pawn(position& pos, color us, move m, square old_ep_square) {
    const square from = from_square(m);
    const square to = to_square(m);
    // This is the square a double step passes over (E2E4: 28 - 8 = 20, E3) or the square of a pawn
    // taken en passant (E5D6: 43 - 8 = 35, D5).
    const square behind = to - pawn_step(us);
    // NO_PROMOTION equals PAWN, so an ordinary move lands as a pawn.
    move_piece(pos, us, PAWN, from, to, promotion_of(m));
    pos.fifty_count = 0;
    if (promotion_of(m) != NO_PROMOTION) {
        ++pos.piece_count[us];
    } else if (to == old_ep_square) {
        capture_piece(pos, opponent(us), PAWN, behind);
    } else if (behind == from + pawn_step(us) &&
               (pawn_attacks[us][behind] & pos.pieces(opponent(us), PAWN))) {
        // Set only when an enemy pawn stands ready to capture there, so that other double steps
        // add no en-passant key.
        pos.ep_square = behind;
        pos.hashkey ^= zobrist_ep[behind];
    }
}

void update_castle_rights(position& pos, square from, square to) {
    pos.hashkey ^= zobrist_castle[pos.castle_rights];
    // Both ends count: a capture on a rook's home square ends the right just as the rook leaving
    // it does.
    pos.castle_rights &= castle_mask[from] & castle_mask[to];
    pos.hashkey ^= zobrist_castle[pos.castle_rights];
}

void mirror_board(position& pos) {
    pos.side_to_move = pos.other_side();
    if (pos.ep_square != NO_SQUARE) pos.ep_square = mirrored(pos.ep_square);
    // White's bits are 1 and 4, black's 2 and 8, so a shift by one exchanges them.
    pos.castle_rights = (pos.castle_rights & castle_rights_of(WHITE)) << 1 |
                        (pos.castle_rights & castle_rights_of(BLACK)) >> 1;
    // Half the board is enough; going on would swap each pair back.
    for (square sq = A1; sq <= H4; ++sq) {
        std::swap(pos.square_piece[sq], pos.square_piece[mirrored(sq)]);
        std::swap(pos.square_color[sq], pos.square_color[mirrored(sq)]);
    }
    for (color& side : pos.square_color)
        if (side != NO_COLOR) side = opponent(side);
    rebuild_bitboards(pos);
    rebuild_hashkeys(pos);
}

}  // namespace

void apply_move(position& pos, move m) {
    const color us = pos.side_to_move;
    const square from = from_square(m);
    const square to = to_square(m);
    // The null move encodes A1 to A1, so a piece on A1 would pass for a captured one.
    const piece_type captured = m == NULL_MOVE ? NO_PIECE : pos.square_piece[to];
    const std::size_t ply = pos.history_top();
    pos.game_history.push_back({m, captured, static_cast<std::uint8_t>(pos.ep_square),
                                static_cast<std::uint8_t>(pos.castle_rights),
                                static_cast<std::uint8_t>(pos.king_square[us]), pos.fifty_count, pos.hashkey,
                                pos.path_hashkey, pos.pawn_hashkey});
    update_path_hashkey(pos, m, ply);

    const square old_ep_square = std::exchange(pos.ep_square, NO_SQUARE);
    // zobrist_ep holds 0 for NO_SQUARE, so no test is needed.
    pos.hashkey ^= zobrist_ep[old_ep_square] ^ zobrist_side;
    pos.side_to_move = opponent(us);
    pos.move_number += us == BLACK;
    if (m == NULL_MOVE) {
        pos.fifty_count = 0;
        return;
    }

    // Counted first, because captures and pawn moves then reset it to 0.
    ++pos.fifty_count;
    if (pos.castle_rights != 0) update_castle_rights(pos, from, to);
    // The captured piece must be gone before the mover is put on its square.
    if (captured != NO_PIECE) capture_piece(pos, opponent(us), captured, to);

    const piece_type piece = pos.square_piece[from];
    if (piece == PAWN) return move_pawn(pos, us, m, old_ep_square);
    move_piece(pos, us, piece, from, to, piece);
    if (piece != KING) return;
    pos.king_square[us] = to;
    // Other king steps change the square number by 1, 7, 8 or 9, so a change of 2 means castling.
    if (is_castling(from, to)) {
        const castling_squares castle = castling(us, castling_wing(from, to));
        move_piece(pos, us, ROOK, castle.rook_from, castle.rook_to, ROOK);
    }
}

void unmake_move(position& pos) {
    if (pos.game_history.empty()) return;
    const undo_record undo = pos.game_history.back();
    pos.game_history.pop_back();

    const color them = pos.side_to_move;
    const color us = opponent(them);
    pos.side_to_move = us;
    pos.move_number -= us == BLACK;
    pos.ep_square = undo.ep_square;
    pos.castle_rights = undo.castle_rights;
    pos.king_square[us] = undo.king_square;
    pos.fifty_count = undo.fifty_count;
    pos.hashkey = undo.hashkey;
    pos.path_hashkey = undo.path_hashkey;
    pos.pawn_hashkey = undo.pawn_hashkey;
    if (undo.played == NULL_MOVE) return;

    const square from = from_square(undo.played);
    const square to = to_square(undo.played);
    piece_type piece = pos.square_piece[to];
    // The mover leaves the square first, since a captured piece may return to it.
    lift_piece(pos, us, piece, to);
    if (promotion_of(undo.played) != NO_PROMOTION) {
        piece = PAWN;
        --pos.piece_count[us];
    }
    put_piece(pos, us, piece, from);

    if (undo.captured != NO_PIECE) {
        put_piece(pos, them, undo.captured, to);
        if (undo.captured != PAWN) ++pos.piece_count[them];
    } else if (piece == PAWN && to == undo.ep_square) {
        put_piece(pos, them, PAWN, to - pawn_step(us));
    } else if (piece == KING && is_castling(from, to)) {
        const castling_squares castle = castling(us, castling_wing(from, to));
        lift_piece(pos, us, ROOK, castle.rook_to);
        put_piece(pos, us, ROOK, castle.rook_from);
    }
}

void unmake_moves_to(position& pos, std::size_t history_top) {
    while (pos.history_top() > history_top) unmake_move(pos);
}

std::vector<move> rewind_game(position& pos) {
    std::vector<move> moves(pos.history_top());
    // Copied, oldest first, before the unmaking empties the history.
    std::ranges::transform(pos.game_history, moves.begin(), &undo_record::played);
    unmake_moves_to(pos, 0);
    return moves;
}

void rebuild_bitboards(position& pos) {
    pos.piece_bb = {};
    pos.color_bb = {};
    pos.occupied_bb = 0;
    for (const square sq : squares_of(ALL_SQUARES))
        if (!pos.is_empty(sq)) toggle_bitboards(pos, pos.square_color[sq], pos.square_piece[sq], sq);
    for (const color side : COLORS) {
        pos.piece_count[side] = pop_count(pos.color_bb[side] & ~pos.piece_bb[PAWN]);
        pos.king_square[side] = first_bit(pos.pieces(side, KING));
    }
}

void rebuild_hashkeys(position& pos) {
    pos.hashkey = zobrist_castle[pos.castle_rights] ^ zobrist_ep[pos.ep_square];
    if (pos.side_to_move == BLACK) pos.hashkey ^= zobrist_side;
    pos.pawn_hashkey = 0;
    for (const square sq : squares_of(ALL_SQUARES))
        if (!pos.is_empty(sq)) toggle_keys(pos, pos.square_color[sq], pos.square_piece[sq], sq);

    const std::size_t plies = pos.history_top();
    pos.path_hashkey = 0;
    // `plies - 2` is unsigned and would wrap around for a history of fewer than two moves.
    for (std::size_t ply = plies < 2 ? 0 : plies - 2; ply < plies; ++ply)
        pos.path_hashkey ^= path_key(pos.game_history[ply].played, ply);
}

// The game is rewound first, since its records hold squares and keys of the unmirrored board.
// Replaying builds new ones: E2E4 (12, 28) becomes E7E5 (52, 36).
void flip_board(position& pos) {
    const std::vector<move> moves = rewind_game(pos);
    mirror_board(pos);
    for (const move m : moves)
        apply_move(pos, encode_move(mirrored(from_square(m)), mirrored(to_square(m)), promotion_of(m)));
}

}  // namespace vantor
