// The texts of the engine's own print conversions.
#pragma once

#include <cstdint>
#include <string>

#include "board/position.h"
#include "platform/clock.h"

namespace vantor {

// "+1.50" or "+#3"; under UCI "cp 150" or "mate 3".
std::string score_text(int score);

// "59.999", "59:59" or "1:00:00".
std::string time_text(milliseconds time);

// A move in the notation in force.
std::string move_text(position& pos, move m);

std::string hex64_text(std::uint64_t value);
std::string bitboard_text(bitboard set);
std::string bitboard_pair_text(bitboard first, bitboard second);
std::string board_diagram_text(const position& pos);

}  // namespace vantor
