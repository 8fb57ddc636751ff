/*
 * Improves the evaluation weights by trial and error. tune_eval changes a few weights of the best
 * set so far, and score_candidate replays the games with them while tune_score_position sums up
 * how far the loser's moves fell short. The candidate acts through the global eval_params, so the
 * saved copy is what preserves the best set. root.stopped ends the search, the replay and the loop
 * over the games, and the sum of such a pass is not compared.
 */
#include "games/tuning.h"

#include <algorithm>

#include "games/pgn.h"
#include "io/input.h"
#include "io/print.h"
#include "search/game.h"
#include "search/hash.h"
#include "search/search.h"
#include "search/stop_rules.h"

namespace vantor {
namespace {

constexpr std::size_t OPENING_PLIES = 20;
// The first full pass becomes the best if its sum is below this.
constexpr std::uint32_t WORST_DELTA = 2147483648;

// With this much added to a random half, growing and shrinking are in balance.
constexpr double SMALLEST_FACTOR = 0.7807764064;

int shallow_score(thread_state& thread, int plies) {
    return search_position(thread, plies * ONE_PLY, 0, -MATE, MATE);
}

// After a move of the loser: adds how much worse it looks than the search's own choice. True ends the replay.
bool tune_score_position(std::uint32_t& delta, const game_record& record) {
    // A game without a winner ends its replay at the first call and adds nothing.
    const color winner = winner_of(record).value_or(NO_COLOR);
    if (winner == NO_COLOR) return true;
    if (game.pos.history_top() <= OPENING_PLIES || game.pos.side_to_move != winner) return false;

    thread_state& thread = main_thread;
    // The loser's move is taken back in thread.pos alone; game.pos must keep it, because it is
    // read from there to be played again.
    set_search_position(thread, game.pos);
    unmake_move(thread.pos);
    const int with_best_move = shallow_score(thread, 3);
    apply_move(thread.pos, game.pos.game_history.back().played);
    // Two plies after the move look as far ahead as three before it. The winner is to move here,
    // hence the minus: 50 for the best move and 120 for the winner afterwards add 50 - (-120) =
    // 170.
    const int with_played_move = -shallow_score(thread, 2);
    if (root.stopped) return true;
    delta += static_cast<std::uint32_t>(std::max(with_best_move - with_played_move, 0));
    return false;
}

// Games that can no longer be read end the run.
std::uint32_t score_candidate() {
    // What the last candidate left in the caches and the hash table was computed with other
    // weights and would distort this sum.
    forget_evaluations(main_thread);
    clear_hash_and_history(main_thread);
    std::uint32_t delta = 0;
    const replay_callback score_move = [&](const game_record& record) {
        return tune_score_position(delta, record);
    };
    for (int number = 1; number <= std::ssize(pgn_games()) && !root.stopped; ++number)
        if (!pgn_load_game(number, score_move)) root.stopped = true;
    return delta;
}

void perturb_one(eval_param_set& params, std::uint64_t random) {
    // Takes 32 bits from first_bit upwards, modulo the size. A size of 0 counts as 1 and gives
    // index 0.
    const auto index_from = [random](int first_bit, int size) {
        return static_cast<int>(static_cast<std::uint32_t>(random >> first_bit) % std::max(size, 1));
    };
    const int number = index_from(0, EVAL_PARAM_COUNT);
    const eval_param table = param_tables(params)[number];
    const int row = index_from(16, table.size1);
    const int column = index_from(32, table.size2);
    // Row by row: with size2 = 8, row 2 and column 3 give 19; with size2 = 0 the index is the row.
    const int index = row * std::max(table.size2, 1) + column;

    // The top 16 bits divided by 131070 give 0 to 0.5, so the factor lies between about 0.781 and
    // 1.281, two numbers whose product is 1.
    const auto factor = static_cast<float>(static_cast<float>(random >> 48) / 131070 + SMALLEST_FACTOR);
    const int old = table.get(index);
    // The cast cuts towards zero: a weight of 1 becomes 0 or stays 1, and 0 stays 0.
    const auto scaled = static_cast<std::int64_t>(static_cast<float>(old) * factor);
    print("Modifying %i[%i][%i] by %.3f: %i to %i\n", number, row, column, factor, old, scaled);
    // The nudge lets a weight leave zero.
    table.set(index, scaled + static_cast<int>(random % 5) - 2);
}

}  // namespace

void perturb_eval_params(eval_param_set& params, int stale, random_generator& generator) {
    // Four changes while stale is below 4, then three. They may hit the same weight, and then they
    // build on each other.
    for (int changes = stale < 4 ? 4 : 3; changes > 0; --changes) perturb_one(params, random64(generator));
}

void tune_eval(const std::string& file_name, const search_hooks& hooks) {
    if (!pgn_open_games(file_name)) return;
    eval_param_set saved_eval_params = eval_params;
    std::uint32_t best = WORST_DELTA;
    int stale = 0;
    orders.search_mode = search_kind::ANALYSING;
    allow_search(hooks);
    do {
        // Starts again from the best set, so that the changes of a rejected candidate do not pile
        // up.
        eval_params = saved_eval_params;
        perturb_eval_params(eval_params, stale++, random_state);
        const std::uint32_t delta = score_candidate();
        // A pass that was cut short has summed too little.
        if (delta < best && !root.stopped) {
            best = delta;
            saved_eval_params = eval_params;
            stale = 0;
        }
        print("Score delta=%u best=%u\n", delta, best);
    } while (!check_time_and_input(main_thread));

    pending_line.clear();  // the `exit` meant for us
    print_eval_params(saved_eval_params);
    orders.search_mode = search_kind::IDLE;
}

}  // namespace vantor
