// Pawn structure: what can be known from the pawns alone, and therefore cached by their key.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace vantor {

// The files a king shelters on, by wing.
constexpr std::array<bitboard, 2> shelter_files = {file_bb(FILE_F) | file_bb(FILE_G) | file_bb(FILE_H),
                                                   file_bb(FILE_A) | file_bb(FILE_B) | file_bb(FILE_C)};

enum square_shade : std::uint8_t { DARK, LIGHT };

// Every array is indexed by colour first.
struct pawn_entry {
    hash_key key;
    bitboard passed;
    bitboard doubled;              // pawns with an own pawn behind them
    std::array<bitboard, 2> safe;  // squares that no enemy pawn attacks
    std::array<std::uint8_t, 2> pawn_files;
    std::array<std::array<std::int16_t, 2>, 2> shelter;      // by wing
    std::array<std::array<std::uint8_t, 2>, 2> pawn_colour;  // by shade: the number of pawns on it, squared
    std::array<std::int16_t, 2> pawn_score;
    std::array<std::int16_t, 2> placement;  // the sum of the piece-square values
};
static_assert(sizeof(pawn_entry) == 64, "the hash command counts on this size");

pawn_entry evaluate_pawns(const position& pos);

}  // namespace vantor
