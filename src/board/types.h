// The vocabulary of chess: colours, pieces, squares and moves.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vantor {

using bitboard = std::uint64_t;
using hash_key = std::uint64_t;

enum color : std::uint8_t { WHITE, BLACK, NO_COLOR = 6 };
enum piece_type : std::uint8_t { PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING, NO_PIECE };

constexpr std::array<color, 2> COLORS = {WHITE, BLACK};
constexpr std::array<piece_type, 6> PIECE_TYPES = {PAWN, KNIGHT, BISHOP, ROOK, QUEEN, KING};
constexpr std::array<std::string_view, 2> PIECE_LETTERS = {"PNBRQK", "pnbrqk"};

constexpr color opponent(color side) { return static_cast<color>(side ^ 1); }

using square = int;

// clang-format off
enum : square {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
    NO_SQUARE
};
// clang-format on

enum : int { FILE_A, FILE_B, FILE_C, FILE_D, FILE_E, FILE_F, FILE_G, FILE_H };
enum : int { RANK_1, RANK_2, RANK_3, RANK_4, RANK_5, RANK_6, RANK_7, RANK_8 };

constexpr square make_square(int file, int rank) { return rank * 8 + file; }
constexpr int file_of(square sq) { return sq & 7; }
constexpr int rank_of(square sq) { return sq >> 3; }
constexpr square mirrored(square sq) { return sq ^ 56; }

// The square that plays for `side` the part that `sq` plays for white.
constexpr square relative_square(color side, square sq) { return side == WHITE ? sq : mirrored(sq); }
constexpr int relative_rank(color side, square sq) { return rank_of(relative_square(side, sq)); }
constexpr int pawn_step(color side) { return side == WHITE ? 8 : -8; }

constexpr bool is_file_letter(char c) { return c >= 'a' && c <= 'h'; }
constexpr bool is_rank_digit(char c) { return c >= '1' && c <= '8'; }
constexpr char file_letter(square sq) { return static_cast<char>('a' + file_of(sq)); }
constexpr char rank_digit(square sq) { return static_cast<char>('1' + rank_of(sq)); }
constexpr square square_named(char file, char rank) { return make_square(file - 'a', rank - '1'); }

// Castling rights are bits: 1 white short, 2 black short, 4 white long, 8 black long.
enum wing : std::uint8_t { KING_SIDE, QUEEN_SIDE };

constexpr std::array<wing, 2> WINGS = {KING_SIDE, QUEEN_SIDE};

constexpr int castle_right(color side, wing where) { return (where == KING_SIDE ? 1 : 4) << side; }
constexpr int castle_rights_of(color side) { return 5 << side; }

// Where the king and the rook go when they castle.
struct castling_squares {
    square king_from, king_to, rook_from, rook_to;
};

constexpr castling_squares castling(color side, wing where) {
    const square king = relative_square(side, E1);
    return where == KING_SIDE ? castling_squares{king, king + 2, king + 3, king + 1}
                              : castling_squares{king, king - 2, king - 4, king - 1};
}

// Bits 0-5 hold the destination, 6-11 the origin, 12-14 the promotion piece and 15-31 an ordering score.
// There are no flags: castling is a king moving two files, en passant a pawn moving to the en-passant square.
using move = std::uint32_t;

constexpr move NO_MOVE = 0;
constexpr move NULL_MOVE = 0;
constexpr piece_type NO_PROMOTION = PAWN;
constexpr int MOVE_BITS = 15;
constexpr move MOVE_MASK = (1U << MOVE_BITS) - 1;
constexpr int FROM_TO_CODES = 4096;

constexpr move encode_move(square from, square to, piece_type promotion = NO_PROMOTION) {
    return static_cast<move>(to | from << 6 | promotion << 12);
}

constexpr square to_square(move m) { return static_cast<square>(m & 63); }
constexpr square from_square(move m) { return static_cast<square>(m >> 6 & 63); }
constexpr piece_type promotion_of(move m) { return static_cast<piece_type>(m >> 12 & 7); }
constexpr unsigned from_to(move m) { return m & (FROM_TO_CODES - 1); }
constexpr move without_score(move m) { return m & MOVE_MASK; }
constexpr unsigned ordering_score(move m) { return m >> MOVE_BITS; }

// A score outside 17 bits wraps.
constexpr move with_score(move m, int score) { return m | static_cast<move>(score) << MOVE_BITS; }

// For a move of the king.
constexpr bool is_castling(square from, square to) { return to == from + 2 || to == from - 2; }
constexpr wing castling_wing(square from, square to) { return to > from ? KING_SIDE : QUEEN_SIDE; }

}  // namespace vantor
