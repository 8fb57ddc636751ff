// Counting the move tree, to prove the rules right against known figures.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace vantor {

// The number of positions `depth` plies below this one. Any depth under 2 counts the legal moves.
std::uint64_t perft_count(position& pos, int depth);

}  // namespace vantor
