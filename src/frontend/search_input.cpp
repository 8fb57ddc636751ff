#include "frontend/search_input.h"

#include <utility>

#include "frontend/dispatcher.h"
#include "games/book.h"
#include "io/input.h"
#include "io/print.h"
#include "search/game.h"
#include "search/time_control.h"

namespace vantor {
namespace {

// The opponent has played the expected reply, so the ponder search goes on as the real one.
void ponder_hit(move reply) {
    apply_move(game.pos, reply);
    orders.search_mode = search_kind::THINKING;
    update_clocks(clocks, game.pos.side_to_move, game.engine_side);
}

// True when it is a move that must wait for the search to stop.
bool handle_other_text(const std::string& line) {
    const bool moves_welcome = orders.search_mode != search_kind::THINKING && !in_tuning();
    const move m = moves_welcome ? parse_move(game.pos, line, settings.move_notation).found : NO_MOVE;
    if (m == NO_MOVE) {
        if (!in_uci()) print("Error.\n");
        return false;
    }
    if (!is_pondering() || m != root.ponder_move) return true;
    ponder_hit(m);
    return false;
}

bool handle_waiting_line() {
    const std::string line = read_line();
    const dispatch_result result = execute_command(line);
    const bool deferred = result == dispatch_result::DEFERRED ||
                          (result == dispatch_result::NOT_A_COMMAND && handle_other_text(line));
    if (in_uci() && std::exchange(settings.pending_ping, 0) != 0) print("readyok\n");
    if (deferred) pending_line = line;
    // The engine does not ponder while it reads a script.
    return deferred || (is_pondering() && reading_file());
}

}  // namespace

const search_hooks& engine_hooks() {
    static const search_hooks hooks = {handle_waiting_line, book_probe, nullptr};
    return hooks;
}

}  // namespace vantor
