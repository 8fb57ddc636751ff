/*
 * Checks the arithmetic of the clocks: how much time a move may take, how that limit stretches
 * with the course of the search, and how both clocks change as moves are made.
 */
#include "search/time_control.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(BudgetTime, SpendsAShareOfTheClock) {
    const struct {
        int moves;
        milliseconds increment, left, soft, hard;
    } cases[] = {{0, 0, 300000, 9375, 37500},
                 {0, 2000, 60000, 3750, 15000},
                 {40, 0, 300000, 3703, 14812},
                 {40, 0, 60000, 370, 1480}};
    // In the first case the soft limit is 300000 / 32 = 9375. In all four, the hard limit is four
    // times the soft one.
    for (const auto& [moves, increment, left, soft, hard] : cases) {
        time_control control;
        set_time_control(control, moves, 300000, increment);
        set_own_clock(control, left);
        budget_time(control);
        EXPECT_EQ(control.soft_limit, soft);
        EXPECT_EQ(control.hard_limit, hard);
    }
}

TEST(StretchedSoftLimit, GrowsWithTroubleAndShrinksInDecidedGames) {
    const struct {
        int score, previous, changes;
        milliseconds limit;
    } cases[] = {{30, 0, 3, 1000},    {-70, 50, 5, 2750}, {680, 800, 5, 1750},
                 {-400, 0, 40, 5000}, {400, 400, 0, 750}, {161, 0, 0, 2250}};
    // The second and third cases both fall by 120 with five changes, yet the limit is 2750 at -70
    // and 1750 at 680, where the game is still won.
    for (const auto& [score, previous, changes, limit] : cases)
        EXPECT_EQ(stretched_soft_limit(1000, score, previous, changes), limit) << previous << " to " << score;
}

TEST(UpdateClocks, ChargesTheMoverAndAddsIncrementsAndControls) {
    time_control control;
    set_time_control(control, 1, 100000, 3000);
    update_clocks(control, WHITE, BLACK);
    update_clocks(control, BLACK, BLACK);
    EXPECT_EQ(control.opponent_clock, 103000);
    EXPECT_EQ(control.own_clock, 100000);

    // The engine has thought for a minute, and its move reaches the control.
    const milliseconds started = control.clock_tick -= 60000;
    update_clocks(control, WHITE, BLACK);
    // The update sets clock_tick to the present, so the difference is the time really charged, the
    // minute included, and the check does not depend on how fast the test runs. The increment and
    // the next control's time are then added.
    EXPECT_EQ(control.own_clock, 100000 - (control.clock_tick - started) + 3000 + 100000);
    EXPECT_EQ(control.opponent_clock, 203000);
    EXPECT_EQ(control.plies_to_control, 2);
}

}  // namespace
}  // namespace vantor
