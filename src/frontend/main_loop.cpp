/*
 * Each pass brings the shared game state up to date, lets the engine think or ponder if it should,
 * and otherwise reads one line and runs it as a command or a move. Handlers do not search for a
 * move themselves: they set fields such as `game.engine_side`, and the next pass acts on them. A
 * line that interrupts a search is kept in `pending_line` and is taken before new input.
 */
#include "frontend/main_loop.h"

#include <utility>

#include "board/legality.h"
#include "board/tables.h"
#include "frontend/command_tables.h"
#include "frontend/search_input.h"
#include "io/input.h"
#include "io/print.h"
#include "platform/processor.h"
#include "search/game.h"
#include "search/hash.h"
#include "search/root.h"
#include "search/threads.h"
#include "search/time_control.h"

namespace vantor {
namespace {

constexpr const char* START_UP_SCRIPT = "VANTOR.ini";

void print_prompt() {
    if (reading_file() || !(in_console() || in_console_analysis())) return;
    // The dots follow the usual notation: move 12 shows as "12." with White to move and "12..."
    // with Black.
    print(in_console() ? "(vantor)%i.%s " : "(vantor.analyze)%i.%s ", game.pos.move_number,
          game.pos.side_to_move == WHITE ? "" : "..");
}

void announce_game_end() {
    const game_result result = check_game_end(game.pos);
    if (result == NO_RESULT) return;
    game.result_index = result;
    game.game_over = true;
    print("%s\n", result_texts[result]);
}

void answer_ping() {
    // Cleared as it is read, so each request gets one answer.
    const int number = std::exchange(settings.pending_ping, 0);
    if (number != 0) print(in_xboard() ? "pong %i\n" : "readyok\n", number);
}

void play_move(move m) {
    print_prompt();
    // Printed before the move is made, because its notation depends on the position it is played
    // from.
    print(in_xboard() ? "move %M\n" : "%M\n", game_move(m));
    apply_move(game.pos, m);
}

// A search may be stopped before it has a move. Where the interface waits for one, any legal move beats none:
// always under UCI, and after xboard's `?`.
move move_to_play(move best) {
    // No root moves means there is no legal move to fall back on.
    if (best != NO_MOVE || root.root_move_count == 0) return best;
    const word_list stopper = command_words(pending_line);
    const bool move_is_due = in_uci() || (!stopper.empty() && stopper[0] == "?");
    return move_is_due ? root.root_moves[0].played : NO_MOVE;
}

void answer_uci_go(move best) {
    // One `go` asks for one move. The board does not change here, so with the side still set the
    // next pass would search the same position again.
    game.engine_side = NO_COLOR;
    if (best == NO_MOVE) return print("No move.\nbestmove 0000\n");
    // The second move of the main line is the reply the engine expects, and is offered to the
    // interface for pondering.
    const move reply = main_thread.board.pv_table[0][1];
    print(reply == NO_MOVE ? "bestmove %M\n" : "bestmove %M ponder %M\n", game_move(best), game_move(reply));
}

// True when the engine has made a move on the board.
bool think() {
    if (in_analysis())
        orders.search_mode = search_kind::ANALYSING;
    else if (orders.search_mode != search_kind::INFINITE)
        orders.search_mode = search_kind::THINKING;
    const move best = move_to_play(search_root(main_thread, game.pos, engine_hooks()));
    // Must be reset before the next line is executed: commands that stop a search are deferred for
    // as long as the mode is not IDLE.
    orders.search_mode = search_kind::IDLE;

    if (in_uci()) {
        answer_uci_go(best);
    } else if (best == NO_MOVE) {
        print("No move.\n");
    } else if (!in_analysis()) {
        play_move(best);
        return true;
    }
    return false;
}

// The expected reply may belong to a position that has since been replaced.
bool may_ponder() {
    return settings.ponder_allowed && game.engine_side != NO_COLOR && game.pos.history_top() > 0 &&
           pending_line.empty() && !game.game_over && !in_uci() && !reading_file() &&
           move_is_playable(game.pos, root.ponder_move);
}

// Searches the position after the expected reply. True when that reply came, and the engine has answered it.
bool ponder() {
    print_prompt();
    print(in_xboard() ? "Hint: %M\n" : "%M (pondering)\n", game_move(root.ponder_move));
    // Searched on a copy, since the opponent has not yet played the move and may choose another.
    position expected = game.pos;
    apply_move(expected, root.ponder_move);
    if (check_game_end(expected) != NO_RESULT) return false;

    orders.search_mode = search_kind::PONDERING;
    const move best = move_to_play(search_root(main_thread, expected, engine_hooks()));
    // The search begins as PONDERING. If it ends as THINKING, the expected reply came while it
    // ran. `play_move` below works on `game.pos`, so the reply must be on that board by then.
    const bool hit = std::exchange(orders.search_mode, search_kind::IDLE) == search_kind::THINKING;
    if (!hit || best == NO_MOVE) return false;
    play_move(best);
    return true;
}

// The line that stopped the last search comes before any other.
std::string take_line() {
    // A pending line still has to be dealt with, so a finished input file is left only when there
    // is none.
    if (pending_line.empty()) leave_finished_file();
    print_prompt();
    if (pending_line.empty()) return read_line();
    // The line was read during the search, so the console repeats it after the new prompt to show
    // what is being executed.
    if (!in_xboard() && !in_uci()) print("%s\n", excerpt(pending_line));
    return std::exchange(pending_line, "");
}

void play_typed_move(std::string_view line) {
    const parsed_move typed = parse_move(game.pos, line, settings.move_notation);
    if (typed.found != NO_MOVE) return apply_move(game.pos, typed.found);
    print(typed.ambiguous ? "Illegal move (ambiguous): %s\n" : "Illegal move (unrecognizable): %s\n",
          excerpt(line.substr(0, line.find(' '))));
}

}  // namespace

void start_up() {
    set_floating_point_mode();
    open_log();
    print_banner();
    init_tables();
    alloc_main_hash(main_thread, DEFAULT_MAIN_BUCKETS);
    install_command_tables(command_table_for);
    set_board();
    init_smp(MAX_PROCESSORS);
    renew_thread_tables(main_thread);
    // The script is not run here. It becomes the input, and the main loop reads its lines like
    // typed ones. If it cannot be opened, nothing happens.
    if (file_handle script = open_file(START_UP_SCRIPT, "rb"))
        set_input_file(line_reader(std::move(script), START_UP_SCRIPT));
}

void main_loop_pass() {
    // Comes first because the fallback in `move_to_play` reads these moves, which must belong to
    // the current board.
    refresh_root_moves(game.pos);
    if (!in_uci()) announce_game_end();
    if (!in_analysis()) update_clocks(clocks, game.pos.side_to_move, game.engine_side);
    answer_ping();

    const bool search_due = !game.game_over && (in_analysis() || game.engine_side == game.pos.side_to_move);
    const bool engine_moved = search_due ? think() : may_ponder() && ponder();
    // After an engine move the next pass starts afresh, so the end of the game and the clocks are
    // checked before any input is read.
    if (engine_moved) return;

    const std::string line = take_line();
    if (execute_command(line) == dispatch_result::NOT_A_COMMAND && !in_uci()) play_typed_move(line);
}

}  // namespace vantor
