// A position with the moves that led to it, and the ways of changing it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "board/attack_tables.h"

namespace vantor {

// A move of the game and what unmake_move cannot work out from it.
struct undo_record {
    move played;
    piece_type captured;  // what stood on the destination, so NO_PIECE for en passant
    std::uint8_t ep_square;
    std::uint8_t castle_rights;
    std::uint8_t king_square;  // the mover's
    int fifty_count;
    hash_key hashkey;
    hash_key path_hashkey;
    hash_key pawn_hashkey;

    bool operator==(const undo_record&) const = default;
};

template <typename T>
constexpr by_square<T> on_every_square(T value) {
    by_square<T> squares{};
    squares.fill(value);
    return squares;
}

// Any arrangement of pieces is allowed, even one without kings, but a castling right always has its king
// and rook at home, and an en-passant square always has a pawn in front of it.
struct position {
    std::array<bitboard, 6> piece_bb{};
    std::array<bitboard, 2> color_bb{};
    bitboard occupied_bb = 0;
    by_square<piece_type> square_piece = on_every_square(NO_PIECE);
    by_square<color> square_color = on_every_square(NO_COLOR);
    std::array<square, 2> king_square{};
    std::array<int, 2> piece_count{};  // everything but pawns
    color side_to_move = WHITE;
    square ep_square = NO_SQUARE;
    int castle_rights = 0;
    int fifty_count = 0;
    hash_key hashkey = 0;
    hash_key path_hashkey = 0;  // of the last two moves
    hash_key pawn_hashkey = 0;
    int move_number = 1;
    std::vector<undo_record> game_history;

    color other_side() const { return opponent(side_to_move); }
    bitboard pieces(color side, piece_type piece) const { return color_bb[side] & piece_bb[piece]; }
    bitboard diagonal_sliders() const { return piece_bb[BISHOP] | piece_bb[QUEEN]; }
    bitboard straight_sliders() const { return piece_bb[ROOK] | piece_bb[QUEEN]; }
    bool is_empty(square sq) const { return square_piece[sq] == NO_PIECE; }
    std::size_t history_top() const { return game_history.size(); }

    bool operator==(const position&) const = default;
};

// Plays a pseudo-legal move or the null move, whether or not it leaves the mover's king attacked.
void apply_move(position& pos, move m);

// Takes back the last move, if there is one.
void unmake_move(position& pos);

// Takes back moves until the history holds `history_top` of them.
void unmake_moves_to(position& pos, std::size_t history_top);

// Takes back the whole game and returns its moves.
std::vector<move> rewind_game(position& pos);

// Recompute from the square arrays what moves otherwise keep up to date.
void rebuild_bitboards(position& pos);
void rebuild_hashkeys(position& pos);

// Mirrors the board top to bottom and exchanges the colours. The moves of the game are mirrored with it,
// and counted on from the same first move number.
void flip_board(position& pos);

}  // namespace vantor
