/*
 * Turns typed tool commands into calls to the game, book, test and tuning code. A handler with
 * arguments first passes its word count, the command itself included, to has_words, and reads
 * words[1] and beyond only if that succeeds. The tools that search are given engine_hooks(), so
 * that input arriving meanwhile is still handled.
 */
#include "frontend/tool_commands.h"

#include "frontend/dispatcher.h"
#include "frontend/search_input.h"
#include "games/benchmark.h"
#include "games/book.h"
#include "games/book_builder.h"
#include "games/epd_test.h"
#include "games/pgn.h"
#include "games/pgn_save.h"
#include "games/symmetry.h"
#include "games/tuning.h"
#include "search/game.h"
#include "search/time_control.h"

namespace vantor {

void cmd_open(const word_list& words) {
    if (has_words(words, 2, "open pgn_file_name")) pgn_open(words[1]);
}

void cmd_load(const word_list& words) {
    if (has_words(words, 2, "load game_number")) pgn_load_game(read_number(words[1]));
}

void cmd_save(const word_list& words) {
    if (has_words(words, 2, "save file_name")) pgn_save_game(words[1]);
}

// With "bookc a.pgn b.book 3 20 50" the first 20 plies of each game are counted, and a move is
// written if it has at least 3 games and a score of 50 percent.
void cmd_bookc(const word_list& words) {
    if (!has_words(words, 6, "bookc pgn_file book_file min_play max_depth win_percent")) return;
    book_create(words[1], words[2],
                {.min_play = read_number(words[3]),
                 .max_depth = read_number(words[4]),
                 .win_percent = read_number(words[5])});
}

void cmd_bookl(const word_list& words) {
    if (has_words(words, 2, "bookl book_file")) book_open(words[1]);
}

// Only the printed list matters here, so the chosen move is dropped. Under UCI nothing is printed.
void cmd_bookp(const word_list&) { book_probe(game.pos); }

void cmd_test(const word_list& words) {
    if (!has_words(words, 3, "test file_name time_per_position")) return;
    // Opened before the clocks are touched, so a suite that cannot be opened leaves the time
    // control as it was.
    std::optional<line_reader> suite = open_lines(words[1]);
    if (!suite) return;
    set_time_control(clocks, 0, 0, read_number(words[2]));
    epd_test(*suite, engine_hooks());
}

void cmd_testeval(const word_list& words) {
    if (has_words(words, 2, "test file_name")) test_eval_symmetry(words[1]);
}

void cmd_bench(const word_list&) { run_benchmark(engine_hooks()); }

void cmd_tune(const word_list& words) {
    if (!has_words(words, 2, "tune file_name")) return;
    // While tuning runs, handle_other_text accepts no moves from the input.
    set_interface_mode(interface_kind::TUNING);
    tune_eval(words[1], engine_hooks());
    set_interface_mode(interface_kind::CONSOLE);
}

}  // namespace vantor
