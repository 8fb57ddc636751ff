/*
 * Translates UCI commands into changes of the shared game, clocks, orders and settings. No handler
 * here searches: uci_position sets up the board, and uci_go then names the side to move as the
 * engine's side and sets the limits. The position must therefore come before the go. While a
 * search runs, the same handlers are reached through handle_waiting_line and steer it by changing
 * the search mode.
 */
#include "frontend/uci.h"

#include <algorithm>

#include "frontend/dispatcher.h"
#include "io/print.h"
#include "search/game.h"
#include "search/root_state.h"
#include "search/time_control.h"

namespace vantor {
namespace {

using word_iterator = word_list::const_iterator;

// Each of these returns the first word that it has not used.

word_iterator set_up_fen(word_iterator first, word_iterator last) {
    // Without "moves" this is the end of the line, and all the remaining words form the FEN.
    // Otherwise "moves" itself is returned, so that the loop in uci_position sees it and plays
    // what follows.
    const auto end = std::find(first, last, "moves");
    set_board(join_words({first, end}));
    return end;
}

word_iterator play_moves(word_iterator word, word_iterator last) {
    for (; word != last; ++word) {
        const move m = parse_move(game.pos, *word, settings.move_notation).found;
        // Later moves would be meant for another position, so the first unreadable word ends the
        // list: "e2e4 xx e7e5" plays e2e4 alone.
        if (m == NO_MOVE) break;
        apply_move(game.pos, m);
    }
    return word;
}

// UCI names clocks by colour, but the engine keeps them as its own and the opponent's. The
// engine's side must be set before this is called.
void set_clock_of(color side, side_clock time) {
    if (side == game.engine_side)
        set_own_clock(clocks, time);
    else
        set_opponent_clock(clocks, time);
}

}  // namespace

void cmd_uci(const word_list&) {
    end_open_line();
    set_interface_mode(interface_kind::UCI);
    settings.move_notation = notation::COORDINATE;
    game.engine_side = NO_COLOR;
    // Under UCI the interface alone says when a game is over.
    game.game_over = false;
    print("id name VANTOR%s\n", VERSION_TEXT);
    print("id author Marrowick\n");
    print("uciok\n");
}

void uci_position(const word_list& words) {
    for (auto next = words.begin() + 1; next != words.end();) {
        const std::string& word = *next++;
        if (word == "startpos") set_board();
        if (word == "fen") next = set_up_fen(next, words.end());
        if (word == "moves") next = play_moves(next, words.end());
    }
    // A position alone must not make the engine move. It gets a side only from uci_go.
    game.engine_side = NO_COLOR;
}

// Only sets the limits. The main loop then finds the engine to move.
void uci_go(const word_list& words) {
    game.engine_side = game.pos.side_to_move;
    // Limits from the previous go must not carry over to one that does not repeat them.
    set_time_control(clocks, 0, 0, 0);
    orders.depth_limit = 0;
    orders.node_limit = 0;
    for (auto next = words.begin() + 1; next != words.end();) {
        const std::string& word = *next++;
        // A keyword at the end of the line has no value, and reading one would step past the last
        // word.
        const auto take_value = [&] { return next == words.end() ? std::string() : *next++; };
        if (word == "wtime") set_clock_of(WHITE, read_number(take_value()));
        if (word == "btime") set_clock_of(BLACK, read_number(take_value()));
        if (word == "depth") orders.depth_limit = read_number(take_value());
        if (word == "nodes") orders.node_limit = read_long_number(take_value());
        // A ponder search runs without a time limit until uci_ponderhit turns it into a normal
        // one.
        if (word == "infinite" || word == "ponder") orders.search_mode = search_kind::INFINITE;
    }
}

// Only noted here. During a search handle_waiting_line prints the readyok after the command has
// run, and clears the note so that it is answered once.
void uci_isready(const word_list&) { settings.pending_ping = 1; }

void uci_ponderhit(const word_list&) {
    // If the search has already ended, a late ponderhit must not put the engine back into
    // thinking.
    if (orders.search_mode != search_kind::IDLE) orders.search_mode = search_kind::THINKING;
}

// Its run flag has already stopped the search.
void uci_stop(const word_list&) { orders.search_mode = search_kind::IDLE; }

}  // namespace vantor
