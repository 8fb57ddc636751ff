// The static evaluation: opening and endgame sums for each side, blended by the material left.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"
#include "eval/pawns.h"
#include "platform/memory.h"

namespace vantor {

struct eval_record {
    std::int32_t phase;                    // 0 with all material on the board, 124 with bare kings
    std::array<std::int16_t, 2> material;  // opening piece and square values, by colour
    std::int16_t score;
    std::array<std::int16_t, 2> king_safety_score;
};

struct eval_hash_entry {
    hash_key key;
    eval_record record;
};
static_assert(sizeof(eval_hash_entry) == 24, "the hash command counts on this size");

struct eval_stats {
    std::uint64_t pawn_probes = 0;
    std::uint64_t pawn_hits = 0;
    std::uint64_t eval_probes = 0;
    std::uint64_t eval_hits = 0;
};

// Each thread has its own. The entries hold scores made with eval_params as it was at the time.
struct eval_caches {
    zeroed_array<eval_hash_entry> eval_cache;
    zeroed_array<pawn_entry> pawn_cache;
    eval_stats stats;
};

// Centipawns for the side to move. Sums wrap at 16 bits, whatever the weights.
int evaluate(const position& pos, eval_caches& caches);

}  // namespace vantor
