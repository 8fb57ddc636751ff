// The game clocks, and how much of its own the engine spends on one search.
#pragma once

#include <cstdint>

#include "board/types.h"
#include "platform/clock.h"

namespace vantor {

// The time that one side has left. It may run below 0.
using side_clock = milliseconds;

constexpr milliseconds DEFAULT_BASE_TIME = 300000;

struct time_control {
    int moves_per_control = 0;          // 0: one control for the whole game
    std::int64_t plies_to_control = 0;  // meaningful only with moves_per_control
    milliseconds base_time = DEFAULT_BASE_TIME;
    milliseconds increment = 0;
    milliseconds fixed_time = 0;  // per move; 0: the clock decides
    side_clock own_clock = DEFAULT_BASE_TIME;
    side_clock opponent_clock = DEFAULT_BASE_TIME;
    color clock_side = NO_COLOR;  // the side to move when update_clocks last looked
    milliseconds clock_tick = 0;  // when a clock last changed; 0: none is running
    milliseconds search_start_ms = 0;
    milliseconds soft_limit = 0;  // both counted from search_start_ms
    milliseconds hard_limit = 0;
};

// The clocks of the game in play. No searching thread but the main one reads them.
inline time_control clocks;

// `value` is the increment, or a fixed time per move when `moves` and `base` are both 0.
void set_time_control(time_control& control, int moves, milliseconds base, milliseconds value);

// Sets both clocks to the base time, with neither running.
void restart_clocks(time_control& control);

void set_own_clock(time_control& control, side_clock time);
void set_opponent_clock(time_control& control, side_clock time);

// Charges the side that has moved, if the side to move has changed.
void update_clocks(time_control& control, color side_to_move, color engine_side);

// Derives the soft and the hard limit from the engine's clock.
void budget_time(time_control& control);

// The soft limit, lengthened when the score has moved since the last search or the best move keeps changing.
milliseconds stretched_soft_limit(milliseconds soft_limit, int score, int previous_score,
                                  int best_move_changes);

// Since the running or the last search began.
inline milliseconds elapsed_ms() { return clock_ms() - clocks.search_start_ms; }

}  // namespace vantor
