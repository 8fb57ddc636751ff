/*
 * Keeps both game clocks and turns the engine's remaining time into limits for one search.
 * update_clocks charges a side once the side to move has changed, budget_time then derives the
 * soft and hard limits from what is left, and stretched_soft_limit adjusts the soft one as the
 * search reports scores and changes of best move.
 */
#include "search/time_control.h"

#include <algorithm>
#include <cstdlib>

#include "board/score.h"

namespace vantor {
namespace {

milliseconds target_time(const time_control& control) {
    const side_clock own = control.own_clock;
    // With an increment of 2000 and 120000 on the clock this gives 1500 + 5000 = 6500 ms.
    if (control.increment > 0) return control.increment * 3 / 4 + own / 24;
    if (control.increment < 0 || control.moves_per_control <= 0) return own / 32;
    // The plies are those of both sides: with 80 to go and 300000 ms left the share is 300000 / 81
    // = 3703 ms. Below a quarter of the base time it is halved.
    const milliseconds share = own / (control.plies_to_control + 1);
    return own < control.base_time / 4 ? share / 2 : share;
}

// In quarters of the soft limit. Bad news buys more time than good news.
int extra_for_score_change(int change) {
    if (change < -300) return 16;
    if (change < -160) return 10;
    if (change < -100) return 6;
    if (change < -60) return 3;
    if (change < -30) return 1;
    if (change <= 30) return 0;
    if (change <= 70) return 1;
    return change <= 160 ? 3 : 5;
}

// A game that is already decided deserves less.
int damped(int extra, int advantage) {
    if (advantage > 2000) return extra / 8;
    if (advantage > 1400) return extra / 4;
    if (advantage > 700) return extra / 2;
    // Between 301 and 700 an extra of 0 becomes -1, which takes a quarter off the soft limit.
    return advantage > 300 ? extra - 1 : extra;
}

}  // namespace

void set_time_control(time_control& control, int moves, milliseconds base, milliseconds value) {
    const bool fixed = moves == 0 && base == 0;
    control.moves_per_control = moves;
    control.base_time = base;
    control.increment = fixed ? 0 : value;
    control.fixed_time = fixed ? value : 0;
    if (moves != 0) control.plies_to_control = std::int64_t{2} * moves;
    restart_clocks(control);
}

void restart_clocks(time_control& control) {
    control.own_clock = control.opponent_clock = control.base_time;
    control.clock_side = NO_COLOR;
    control.clock_tick = 0;
}

void set_own_clock(time_control& control, side_clock time) {
    control.own_clock = time;
    control.clock_tick = clock_ms();
}

void set_opponent_clock(time_control& control, side_clock time) {
    control.opponent_clock = time;
    control.clock_tick = clock_ms();
}

void update_clocks(time_control& control, color side_to_move, color engine_side) {
    // The first call after a restart only notes who is to move, and nobody is charged.
    if (control.clock_side == NO_COLOR) control.clock_side = side_to_move;
    if (control.clock_side == side_to_move) return;

    const milliseconds now = clock_ms();
    // The side to move is the one that has not just moved, so when the engine is to move the
    // opponent pays.
    side_clock& mover = engine_side == side_to_move ? control.opponent_clock : control.own_clock;
    if (control.clock_tick != 0) mover -= now - control.clock_tick;
    mover += control.increment;
    if (control.moves_per_control != 0 && --control.plies_to_control == 0) {
        control.own_clock += control.base_time;
        control.opponent_clock += control.base_time;
        control.plies_to_control = std::int64_t{2} * control.moves_per_control;
    }
    control.clock_tick = now;
    control.clock_side = side_to_move;
}

void budget_time(time_control& control) {
    const milliseconds target = target_time(control);
    // The caps matter when the clock is low beside the increment: with 8000 left and an increment
    // of 4000 the target is 3333, but soft becomes 500 and hard 2000.
    control.soft_limit = std::min(control.own_clock / 16, target);
    control.hard_limit = std::min(control.own_clock / 4, 4 * target);
}

milliseconds stretched_soft_limit(milliseconds soft_limit, int score, int previous_score,
                                  int best_move_changes) {
    const int for_score = extra_for_score_change(low_16_bits(score - previous_score));
    // Up to 3 changes add nothing, and 6 add 2. Together with 3 for the score that makes 5
    // quarters, so in an undecided game 4000 ms becomes 9000.
    const int for_doubt = std::max(best_move_changes / 2 - 1, 0);
    const int extra = damped(std::min(for_score + for_doubt, 16), std::abs(previous_score));
    return soft_limit + extra * soft_limit / 4;
}

}  // namespace vantor
