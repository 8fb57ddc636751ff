// What each piece attacks from each square. The tables are built once at start-up and then only read.
#pragma once

#include <array>
#include <cstdint>

#include "board/bitboard.h"

namespace vantor {

template <typename T>
using by_square = std::array<T, 64>;

enum board_line : std::uint8_t { RANK_LINE, DIAG_LINE, ANTIDIAG_LINE, FILE_LINE };

extern by_square<bitboard> king_attacks;
extern by_square<bitboard> knight_attacks;
extern std::array<by_square<bitboard>, 2> pawn_attacks;

// What sliders attack on an empty board. Most questions about a slider end here.
extern by_square<bitboard> diagonal_rays;
extern by_square<bitboard> straight_rays;

// The squares strictly between two squares of one rank, file or diagonal.
extern by_square<by_square<bitboard>> between_table;

// The squares of a line that can block a slider, and its attacks for each way of occupying them.
extern by_square<std::array<bitboard, 4>> line_masks;
extern by_square<std::array<std::array<bitboard, 64>, 4>> line_attacks;

void init_step_attacks();
void init_line_attacks();

// Folds the six inner squares of a line into one 32-bit word and gathers them in its top bits.
constexpr std::uint32_t occupancy_index(board_line line, bitboard blockers) {
    const auto low = static_cast<std::uint32_t>(blockers);
    const auto high = static_cast<std::uint32_t>(blockers >> 32);
    return line == FILE_LINE ? (low | high << 3) * 0x01041041 >> 26 : (low | high) * 0x02020202 >> 26;
}

[[gnu::always_inline]] inline bitboard attacks_along(board_line line, square sq, bitboard occupied) {
    return line_attacks[sq][line][occupancy_index(line, occupied & line_masks[sq][line])];
}

inline bitboard rank_attacks(square sq, bitboard occupied) { return attacks_along(RANK_LINE, sq, occupied); }
inline bitboard file_attacks(square sq, bitboard occupied) { return attacks_along(FILE_LINE, sq, occupied); }
inline bitboard diag_attacks(square sq, bitboard occupied) { return attacks_along(DIAG_LINE, sq, occupied); }

inline bitboard antidiag_attacks(square sq, bitboard occupied) {
    return attacks_along(ANTIDIAG_LINE, sq, occupied);
}

[[gnu::always_inline]] inline bitboard bishop_attacks(square sq, bitboard occupied) {
    return diag_attacks(sq, occupied) | antidiag_attacks(sq, occupied);
}

[[gnu::always_inline]] inline bitboard rook_attacks(square sq, bitboard occupied) {
    return rank_attacks(sq, occupied) | file_attacks(sq, occupied);
}

// A pawn's attacks depend on its colour, so here it has none.
[[gnu::always_inline]] inline bitboard attacks_from(piece_type piece, square sq, bitboard occupied) {
    switch (piece) {
        case KNIGHT: return knight_attacks[sq];
        case BISHOP: return bishop_attacks(sq, occupied);
        case ROOK: return rook_attacks(sq, occupied);
        case QUEEN: return bishop_attacks(sq, occupied) | rook_attacks(sq, occupied);
        case KING: return king_attacks[sq];
        default: return 0;
    }
}

// By colour: the squares that must be empty for castling.
constexpr std::array<bitboard, 2> castle_path_kingside = {set_of(F1, G1), set_of(F8, G8)};
constexpr std::array<bitboard, 2> castle_path_queenside = {set_of(B1, C1, D1), set_of(B8, C8, D8)};

}  // namespace vantor
