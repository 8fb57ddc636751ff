// Scores: centipawns from the view of the side to move. They fit in 16 bits.
#pragma once

#include <cstdint>

namespace vantor {

// Mating at ply p of the search scores MATE - p.
constexpr int MATE = 32767;
constexpr int MATE_THRESHOLD = MATE - 128;
constexpr int NO_SCORE = -MATE;
constexpr int DRAW = 0;

constexpr int mated_at(int ply) { return ply - MATE; }
constexpr int mating_at(int ply) { return MATE - ply; }

// The low 16 bits of a number, with their sign.
constexpr std::int16_t low_16_bits(std::int64_t value) { return static_cast<std::int16_t>(value); }

}  // namespace vantor
