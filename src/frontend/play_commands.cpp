/*
 * Most of these handlers set a field that the main loop or the search reads later. None of them
 * starts a search: `cmd_go` gives the engine the side to move, and the next pass of the loop does
 * the rest. Arguments out of range are refused with a message and leave the old setting in place.
 */
#include "frontend/play_commands.h"

#include <cstdlib>

#include "frontend/dispatcher.h"
#include "io/input.h"
#include "io/print.h"
#include "platform/process.h"
#include "search/game.h"
#include "search/root_state.h"
#include "search/threads.h"
#include "search/time_control.h"

namespace vantor {
namespace {

milliseconds read_seconds(const std::string& word) { return milliseconds{1000} * read_number(word); }

// Minutes, with optional seconds after a colon.
milliseconds read_base_time(const std::string& word) {
    const std::size_t colon = word.find(':');
    // "5:30" gives 60 * 5000 + 30000 = 330000 ms. The first term relies on `read_number` stopping
    // at the colon.
    return 60 * read_seconds(word) + (colon == std::string::npos ? 0 : read_seconds(word.substr(colon + 1)));
}

}  // namespace

void cmd_go(const word_list&) { game.engine_side = game.pos.side_to_move; }
void cmd_force(const word_list&) { game.engine_side = NO_COLOR; }
void cmd_easy(const word_list&) { settings.ponder_allowed = false; }
void cmd_hard(const word_list&) { settings.ponder_allowed = true; }

void cmd_level(const word_list& words) {
    if (has_words(words, 4, "level moves base increment"))
        set_time_control(clocks, read_number(words[1]), read_base_time(words[2]), read_seconds(words[3]));
}

void cmd_st(const word_list& words) {
    // A fixed time per move is expressed as a control with no move count and no base time, all of
    // it in the increment: `st 5` passes 0, 0 and 5000 ms.
    if (has_words(words, 2, "st time")) set_time_control(clocks, 0, 0, read_seconds(words[1]));
}

void cmd_sd(const word_list& words) {
    if (!has_words(words, 2, "sd depth")) return;
    const int depth = read_number(words[1]);
    if (depth < 1 || depth > MAX_TYPED_DEPTH)
        return print("tellusererror Depth must be between 1 and %i.\n", MAX_TYPED_DEPTH);
    orders.depth_limit = depth;
}

void cmd_post(const word_list&) { settings.search_output = true; }
void cmd_nopost(const word_list&) { settings.search_output = false; }

void cmd_omin(const word_list& words) {
    if (!has_words(words, 2, "omin node_count")) return;
    const int nodes = read_number(words[1]);
    if (nodes < 0) return print("Node count must be >= 0.\n");
    settings.output_minimum = nodes;
    print("Output minimum set at %i nodes.\n", nodes);
}

void cmd_notation(const word_list& words) {
    if (!has_words(words, 2, "notation coord[inate]|san|lsan")) return;
    const std::string& name = words[1];
    // A name that matches none of these leaves the notation as it was, without a message.
    if (name == "coordinate" || name == "coord") settings.move_notation = notation::COORDINATE;
    if (name == "san" || name == "SAN") settings.move_notation = notation::SAN;
    if (name == "lsan" || name == "LSAN") settings.move_notation = notation::LSAN;
}

void cmd_analyze(const word_list&) {
    // Cleared so that the engine does not start to play by itself once analysis ends.
    game.engine_side = NO_COLOR;
    set_interface_mode(interface_kind::CONSOLE_ANALYSIS);
}

void cmd_exit_analysis(const word_list&) {
    set_interface_mode(in_xboard_analysis() ? interface_kind::XBOARD : interface_kind::CONSOLE);
}

void cmd_analysis_status(const word_list&) {
    // Outside a search the moves may be those of a newer position.
    const bool has_current = root.next_root_move > 0 && root.next_root_move <= root.root_move_count;
    const int current = has_current ? root.next_root_move - 1 : 0;
    print("stat01: %i %L %i %i %i %M\n", elapsed_ms() / 10, nodes_so_far(main_thread), root.iteration_depth,
          root.root_move_count - current, root.root_move_count,
          game_move(has_current ? root.root_moves[current].played : NO_MOVE));
}

void cmd_help(const word_list&) { print_help(); }

void cmd_source(const word_list& words) {
    // The lines are not executed here. The main loop reads them one by one in place of typed
    // input.
    if (has_words(words, 2, "source source_file")) set_input_file(open_lines(words[1]));
}

void cmd_exit(const word_list&) { end_process(EXIT_SUCCESS); }
// For words that must be recognised but need no action. Without a row in the table they would be
// taken for moves.
void cmd_ignore(const word_list&) {}

}  // namespace vantor
