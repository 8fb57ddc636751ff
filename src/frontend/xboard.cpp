/*
 * Translates xboard commands into changes of the shared settings, game and clocks. After
 * cmd_xboard has switched the mode, xboard_protover answers with the feature list, which tells the
 * interface what it may send. The other handlers mostly store a value for the main loop or the
 * search to act on, such as a clock, a ping number or the end of the game.
 */
#include "frontend/xboard.h"

#include <cstdlib>
#include <utility>

#include "frontend/dispatcher.h"
#include "io/print.h"
#include "platform/process.h"
#include "search/game.h"
#include "search/root_state.h"
#include "search/time_control.h"

namespace vantor {
namespace {

// A centisecond is ten milliseconds, so "time 6000" gives 60000 ms, one minute.
milliseconds read_centiseconds(const std::string& word) { return milliseconds{10} * read_number(word); }

void print_features() {
    print("feature ping=1\n");
    print("feature setboard=1\n");
    print("feature playother=0\n");
    // Must agree with the notation that parse_move is given, or the interface would send moves in
    // the wrong form.
    print("feature san=%i\n", settings.move_notation == notation::SAN);
    print("feature usermove=0\n");
    print("feature time=1\n");
    print("feature draw=0\n");
    print("feature sigint=0\n");
    print("feature sigterm=0\n");
    print("feature reuse=1\n");
    print("feature analyze=1\n");
    print("feature myname=\"VANTOR%s\"\n", VERSION_TEXT);
    print("feature colors=0\n");
    print("feature ics=1\n");
    print("feature name=0\n");
    print("feature pause=0\n");
    // Has to stay last, because it tells the interface that no more features follow.
    print("feature done=1\n");
}

}  // namespace

void cmd_xboard(const word_list&) {
    end_open_line();
    set_interface_mode(interface_kind::XBOARD);
}

void xboard_protover(const word_list& words) {
    if (!has_words(words, 2, "protover protocol_version")) return;
    // Feature lines exist only from protocol version 2 on. With an older version the process ends
    // with a failure status.
    if (read_number(words[1]) >= 2) return print_features();
    print("tellusererror Only protover > 2 supported.\n");
    end_process(EXIT_FAILURE);
}

// A pong promises that everything before the ping is done, so it waits for the engine's move. Pondering has
// no end to wait for.
void xboard_ping(const word_list& words) {
    if (!has_words(words, 2, "ping ping_number")) return;
    settings.pending_ping = read_number(words[1]);
    // The exchange clears the number as it is printed, so the same ping is not answered a second
    // time. Otherwise the number stays in pending_ping, where zero means that no ping is waiting.
    if (is_pondering()) print("pong %i\n", std::exchange(settings.pending_ping, 0));
}

void xboard_time(const word_list& words) {
    // The time command carries the engine's own clock and otim the opponent's, so no colour is
    // needed here, unlike under UCI.
    if (has_words(words, 2, "time time_in_centiseconds")) set_own_clock(clocks, read_centiseconds(words[1]));
}

void xboard_otim(const word_list& words) {
    if (has_words(words, 2, "otim time_in_centiseconds"))
        set_opponent_clock(clocks, read_centiseconds(words[1]));
}

void xboard_result(const word_list&) { game.game_over = true; }

void xboard_analyze(const word_list&) {
    // In analysis the engine plays neither side.
    game.engine_side = NO_COLOR;
    set_interface_mode(interface_kind::XBOARD_ANALYSIS);
}

void xboard_ics(const word_list& words) {
    // The protocol sends "-" when there is no chess server, and then no greeting may go out.
    if (!has_words(words, 2, "ics ics_host") || words[1] == "-") return;
    settings.ics_mode = true;
    print("tellall Hello! This is VANTOR %s playing (a computer program).\n", VERSION_TEXT);
}

// The engine plays no differently against another program.
void xboard_computer(const word_list&) {}

}  // namespace vantor
