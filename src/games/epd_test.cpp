/*
 * Runs a suite line by line: each record is parsed, set up on the shared board, searched, and
 * judged by whether the move found is in its list. The board must be set before the moves are
 * read, since their text is resolved against game.pos. One suite_tally goes by reference through
 * the run and gathers the sums that print_summary averages. The bool handed back up the calls
 * tells the loop whether to go on.
 */
#include "games/epd_test.h"

#include <algorithm>
#include <vector>

#include "games/epd.h"
#include "io/input.h"
#include "io/print.h"
#include "io/settings.h"
#include "search/game.h"
#include "search/root.h"
#include "search/time_control.h"

namespace vantor {
namespace {

// Iterations in a row that must end on a solution before the search may stop early.
constexpr int CONVINCING_STREAK = 3;

// The moves that a record asks for, or warns of.
struct epd_task {
    std::vector<move> epd_solutions;
    bool epd_avoid = false;

    // A listed move solves a bm record but fails an am one.
    bool lists(move m) const { return std::ranges::find(epd_solutions, m) != epd_solutions.end(); }
};

// How far the search of one record came: its last finished iteration.
struct epd_progress {
    move best = NO_MOVE;
    int epd_streak = 0;
    int epd_solve_depth = 0;
    milliseconds epd_solve_time = 0;
};

// Malformed lines raise records too, so they lower the score and the averages.
struct suite_tally {
    int records = 0;
    int solved = 0;
    std::int64_t depth_sum = 0;
    milliseconds time_sum = 0;
    std::int64_t squared_tenths = 0;
};

// A list runs to the first semicolon. Lists of one kind add up; one of the other kind replaces them.
epd_task read_task(const word_list& words, int number) {
    epd_task task;
    bool in_list = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (in_list) {
            // "e4;" becomes "e4", which differs from the word and closes the list. Without a
            // semicolon the whole word is kept and the list stays open.
            const std::string text = word.substr(0, word.find(';'));
            in_list = text == word;
            if (const move m = parse_move(game.pos, text, settings.move_notation).found)
                task.epd_solutions.push_back(m);
            else
                print("Illegal solution at position %i: %s\n", number, excerpt(text));
        } else if (word == "bm" || word == "am") {
            if (task.epd_avoid != (word == "am")) task = {{}, word == "am"};
            in_list = true;
        } else if (word == "id") {
            // Steps over the name, so that an id reading bm or am opens no list.
            ++i;
        }
    }
    return task;
}

void print_header(const epd_record& record, const epd_task& task) {
    print("-------------------------------------------\n");
    print("id=%s %s=", excerpt(record.id.value_or("")), task.epd_avoid ? "am" : "bm");
    for (const move m : task.epd_solutions) print("%M ", game_move(m));
    print("fen=%s\n", excerpt(record.fen));
}

// False when input has stopped the search.
bool search_record(const epd_task& task, search_hooks hooks, suite_tally& tally) {
    epd_progress progress;
    // hooks is this call's own copy, so the callback, which refers to locals, does not outlive
    // them in the caller's hooks.
    hooks.judge_iteration = [&](move best) {
        progress.best = best;
        progress.epd_solve_depth = root.iteration_depth;
        progress.epd_solve_time = elapsed_ms();
        // With e4 as the solution, iterations ending on e4, d4, e4, e4, e4 give streaks 1, 0, 1,
        // 2, 3, and the fifth stops the search. An am record is never cut short.
        progress.epd_streak = task.lists(best) ? progress.epd_streak + 1 : 0;
        return !task.epd_avoid && progress.epd_streak >= CONVINCING_STREAK;
    };
    const move played = search_root(main_thread, game.pos, hooks);
    // An interrupted record adds nothing to the sums, though it is already counted in records.
    if (!pending_line.empty()) return false;

    // A book move comes without an iteration.
    const bool epd_solved = task.lists(progress.best != NO_MOVE ? progress.best : played) != task.epd_avoid;
    // Whole tenths of a second: 2345 ms gives 23 and adds 529 to the sum of squares.
    const std::int64_t tenths = progress.epd_solve_time / 100;
    tally.solved += epd_solved;
    tally.depth_sum += progress.epd_solve_depth;
    tally.time_sum += progress.epd_solve_time;
    tally.squared_tenths += tenths * tenths;
    return true;
}

// False ends the run.
bool run_record(const std::string& line, const search_hooks& hooks, suite_tally& tally) {
    const std::optional<epd_record> record = read_epd_record(line, ++tally.records);
    // A malformed line is passed over, and the run goes on.
    if (!record) return true;
    set_board(record->fen);
    const epd_task task = read_task(record->words, tally.records);
    if (task.epd_solutions.empty()) {
        print("No solutions given at position %i\n", tally.records);
        return false;
    }
    print_header(*record, task);
    return search_record(task, hooks, tally);
}

void print_summary(const suite_tally& tally) {
    // Keeps the averages from dividing by zero when the suite is empty.
    const int records = std::max(tally.records, 1);
    const auto average = [&](std::int64_t sum) {
        return static_cast<float>(sum) / static_cast<float>(records);
    };
    print_suite_score(tally.solved, tally.records);
    // The factor 10000 turns squared tenths back into squared milliseconds.
    print("avg.depth=%.1f avg.time=%T avg.time^2=%.2f\n", average(tally.depth_sum), tally.time_sum / records,
          average(tally.squared_tenths * 10000) / 1000);
}

}  // namespace

void epd_test(line_reader& suite, const search_hooks& hooks) {
    // The loop is left by break, not by return, so the summary and the reset to IDLE follow an
    // early end as well.
    orders.search_mode = search_kind::TESTING;
    suite_tally tally;
    while (const std::optional<std::string> line = suite.next_line()) {
        hash_age += 128;
        if (!run_record(*line, hooks, tally)) break;
    }
    print_summary(tally);
    orders.search_mode = search_kind::IDLE;
}

}  // namespace vantor
