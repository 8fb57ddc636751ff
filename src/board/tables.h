// The Zobrist keys, and the start-up step that builds them together with the attack tables.
#pragma once

#include <array>

#include "board/attack_tables.h"

namespace vantor {

extern std::array<std::array<by_square<hash_key>, 6>, 2> zobrist_piece;
extern std::array<hash_key, 65> zobrist_ep;  // 0 for NO_SQUARE
extern std::array<hash_key, 16> zobrist_castle;
extern hash_key zobrist_side;                                            // black to move
extern std::array<std::array<hash_key, 2>, FROM_TO_CODES> zobrist_path;  // by move and parity of its ply

// Builds every table of the board, then seeds random_state. Runs once, before any other thread exists.
void init_tables();

}  // namespace vantor
