/*
 * Each table maps the words of one input language to handlers, with a flag that says whether the
 * command may run during a search. The dispatcher asks `command_table_for` for the table of the
 * mode in force, hashes its rows by name, and keeps pointers to them, so the rows must live as
 * long as the program. Names must be unique within a table, since a later row would take the slot
 * of an earlier one with the same name. The order of rows matters to the help listing, which
 * prints them as they stand and skips those without a text.
 */
#include "frontend/command_tables.h"

#include <array>
#include <vector>

#include "frontend/board_commands.h"
#include "frontend/engine_commands.h"
#include "frontend/play_commands.h"
#include "frontend/tool_commands.h"
#include "frontend/uci.h"
#include "frontend/xboard.h"
#include "search/threads.h"

namespace vantor {
namespace {

// clang-format off
constexpr auto console_commands = std::to_array<command_entry>({
    {"analyze",    STOPS_SEARCH,    cmd_analyze,   "enter analysis mode"},
    {"bench",      STOPS_SEARCH,    cmd_bench,     "benchmark chess search speed"},
    {"bookc",      STOPS_SEARCH,    cmd_bookc,     "create a book from a pgn file"},
    {"bookl",      AT_ONCE,         cmd_bookl,     "load an opening book (VANTOR native format)"},
    {"bookp",      STOPS_SEARCH,    cmd_bookp,     "probe the current position in the opening book for a move"},
    {"display",    AT_ONCE,         cmd_display,   "display the current board position"},
    {"divide",     STOPS_SEARCH,    cmd_divide,    "display perft counts to depth - 1 for each root move"},
    {"easy",       STOPS_PONDERING, cmd_easy,      "turn pondering off"},
    {"egbbpath",   STOPS_SEARCH,    cmd_egbbpath,  "Set the path for the directory containing Scorpio EGBBs"},
    {"eval",       AT_ONCE,         cmd_eval,      "display the static evaluation for the current position"},
    {"evalparam",  STOPS_SEARCH,    cmd_evalparam, "set an evaluation function parameter"},
    {"exit",       AT_ONCE,         cmd_exit,      "exit VANTOR"},
    {"go",         STOPS_PONDERING, cmd_go,        "set VANTOR to move"},
    {"hard",       AT_ONCE,         cmd_hard,      "turn pondering on"},
    {"hash",       STOPS_SEARCH,    cmd_hash,      "set the hash table size for the various hash tables"},
    {"hashprobe",  AT_ONCE,         cmd_hashprobe, "display hash information for the current position"},
    {"help",       AT_ONCE,         cmd_help,      "display a list of commands"},
    {"history",    AT_ONCE,         cmd_history,   "display the move history of the current game"},
    {"flip",       STOPS_SEARCH,    cmd_flip,      "flip the board position from rank 1 to 8, reversing colors to create a symmetric position"},
    {"force",      STOPS_SEARCH,    cmd_force,     "set VANTOR to move for neither side"},
    {"level",      STOPS_SEARCH,    cmd_level,     "set the time control"},
    {"load",       STOPS_SEARCH,    cmd_load,      "load a specific game from the internal PGN database"},
    {"moves",      AT_ONCE,         cmd_moves,     "display all legal moves"},
    {"mp",         STOPS_SEARCH,    cmd_mp,        "set the maximum number of processors to use"},
    {"new",        STOPS_SEARCH,    cmd_new,       "start a new game"},
    {"notation",   AT_ONCE,         cmd_notation,  "set the notation for displaying moves in coordinate, SAN, and LSAN."},
    {"omin",       AT_ONCE,         cmd_omin,      "(output minimum) set the minimum output limit in nodes"},
    {"nopost",     AT_ONCE,         cmd_nopost,    "turn search output off"},
    {"open",       STOPS_SEARCH,    cmd_open,      "open a PGN file into the internal database"},
    {"perf",       STOPS_SEARCH,    cmd_perf},
    {"perft",      STOPS_SEARCH,    cmd_perft},
    {"post",       AT_ONCE,         cmd_post,      "turn search output on"},
    {"save",       AT_ONCE,         cmd_save,      "save the current game into a PGN file"},
    {"sd",         AT_ONCE,         cmd_sd,        "set VANTOR to think for a certain depth each move"},
    {"setboard",   STOPS_SEARCH,    cmd_setboard,  "sets up a new FEN position"},
    {"setfen",     STOPS_SEARCH,    cmd_setfen,    "sets up a FEN position from a file, given a line number"},
    {"sort",       AT_ONCE,         cmd_sort,      "displays all moves for this position in a sorted order along with their scores"},
    {"source",     AT_ONCE,         cmd_source,    "read the contents of a file as if they were commands, then return to standard input"},
    {"st",         AT_ONCE,         cmd_st,        "set VANTOR to think for a certain time each move"},
    {"test",       STOPS_SEARCH,    cmd_test,      "run VANTOR on an EPD test suite"},
    {"testeval",   STOPS_SEARCH,    cmd_testeval,  "test the symmetry of VANTOR's eval"},
    {"tune",       STOPS_SEARCH,    cmd_tune,      "Given a pgn file of good quality games, tune the evaluation function to best match the moves"},
    {"uci",        STOPS_SEARCH,    cmd_uci},
    {"undo",       STOPS_SEARCH,    cmd_undo,      "undoes a move"},
    {"verify",     AT_ONCE,         cmd_verify},
    {"xboard",     AT_ONCE,         cmd_xboard},
});

// Many rows share their handlers with the console, but the flags are chosen separately: `level`
// runs at once here and waits for the search there. A row with `cmd_ignore` is still needed,
// because a word that is not in the table is tried as a move and answered with an error. For `?`
// the flag does the work: the command is deferred while a search runs, which obliges the caller to
// stop it, and `move_to_play` then recognises the word and makes sure that a move is played.
constexpr auto xboard_commands = std::to_array<command_entry>({
    {".",          AT_ONCE,         cmd_analysis_status},
    {"?",          STOPS_SEARCH,    cmd_ignore},
    {"accepted",   AT_ONCE,         cmd_ignore},
    {"analyze",    STOPS_SEARCH,    xboard_analyze},
    {"easy",       STOPS_PONDERING, cmd_easy},
    {"computer",   AT_ONCE,         xboard_computer},
    {"force",      STOPS_SEARCH,    cmd_force},
    {"go",         STOPS_PONDERING, cmd_go},
    {"hard",       AT_ONCE,         cmd_hard},
    {"ics",        AT_ONCE,         xboard_ics},
    {"level",      AT_ONCE,         cmd_level},
    {"new",        STOPS_SEARCH,    cmd_new},
    {"nopost",     AT_ONCE,         cmd_nopost},
    {"otim",       AT_ONCE,         xboard_otim},
    {"ping",       AT_ONCE,         xboard_ping},
    {"post",       AT_ONCE,         cmd_post},
    {"protover",   AT_ONCE,         xboard_protover},
    {"quit",       AT_ONCE,         cmd_exit},
    {"random",     AT_ONCE,         cmd_ignore},
    {"rating",     AT_ONCE,         cmd_ignore},
    {"rejected",   AT_ONCE,         cmd_ignore},
    {"result",     STOPS_SEARCH,    xboard_result},
    {"sd",         AT_ONCE,         cmd_sd},
    {"setboard",   STOPS_SEARCH,    cmd_setboard},
    {"st",         AT_ONCE,         cmd_st},
    {"time",       AT_ONCE,         xboard_time},
    {"undo",       STOPS_SEARCH,    cmd_undo},
});

// Here an unknown word is dropped by the main loop without a message, so the ignored rows change
// nothing that can be seen. `stop`, `position`, `quit` and `ucinewgame` are deferred until the
// search has ended, and `think` prints its `bestmove` before the main loop takes the next line.
// `isready` runs at once and so may be handled in the middle of a search.
constexpr auto uci_commands = std::to_array<command_entry>({
    {"debug",      AT_ONCE,         cmd_ignore},
    {"go",         AT_ONCE,         uci_go},
    {"isready",    AT_ONCE,         uci_isready},
    {"ponderhit",  AT_ONCE,         uci_ponderhit},
    {"position",   STOPS_SEARCH,    uci_position},
    {"quit",       STOPS_SEARCH,    cmd_exit},
    {"setoption",  AT_ONCE,         cmd_ignore},
    {"stop",       STOPS_SEARCH,    uci_stop},
    {"ucinewgame", STOPS_SEARCH,    cmd_new},
});

// Serves analysis under both the console and xboard, and `cmd_exit_analysis` finds out which of
// the two to return to. The commands that change the position are deferred, so the running search
// ends first and the main loop then starts a new one on the changed board. A word that is not
// listed is tried as a move, which is how moves are entered during analysis.
constexpr auto analysis_commands = std::to_array<command_entry>({
    {".",          AT_ONCE,         cmd_analysis_status},
    {"bk",         AT_ONCE,         cmd_ignore},
    {"display",    AT_ONCE,         cmd_display},
    {"exit",       STOPS_SEARCH,    cmd_exit_analysis},
    {"hint",       AT_ONCE,         cmd_ignore},
    {"new",        STOPS_SEARCH,    cmd_new},
    {"setboard",   STOPS_SEARCH,    cmd_setboard},
    {"undo",       STOPS_SEARCH,    cmd_undo},
});

// The handler does nothing. The row makes `exit` a known word that is deferred while the search
// mode is anything but IDLE.
constexpr auto tuning_commands = std::to_array<command_entry>({
    {"exit",       STOPS_SEARCH,    cmd_ignore,    "Exit the tuning process."},
});
// clang-format on

// A build for one thread has no `mp`.
std::vector<command_entry> console_commands_of_this_build() {
    // The parentheses matter: with braces the compiler would deduce a vector of two iterators
    // instead of a vector of rows.
    std::vector rows(console_commands.begin(), console_commands.end());
    // The row is found by its handler, not by its name. Once it is gone, `mp` is no longer a
    // command and falls through to the move parser.
    if (MAX_PROCESSORS == 1)
        std::erase_if(rows, [](const command_entry& row) { return row.handler == cmd_mp; });
    return rows;
}

}  // namespace

// Returns a view, not a copy. Four of the tables are constants with static storage, and the
// console's is kept in the static vector below, so the view and the pointers taken from it stay
// valid after the call. Both analysis modes get the same table, and any mode without a case of its
// own gets the console's.
command_table command_table_for(interface_kind mode) {
    // Built on the first call and kept from then on. A plain local vector would be destroyed on
    // return and leave the dispatcher's slots pointing at freed rows.
    static const std::vector<command_entry> console = console_commands_of_this_build();
    switch (mode) {
        case interface_kind::XBOARD: return xboard_commands;
        case interface_kind::UCI: return uci_commands;
        case interface_kind::CONSOLE_ANALYSIS:
        case interface_kind::XBOARD_ANALYSIS: return analysis_commands;
        case interface_kind::TUNING: return tuning_commands;
        default: return console;
    }
}

}  // namespace vantor
