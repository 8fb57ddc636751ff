/*
 * Searches a fixed list of positions to fixed depths and reports the nodes, the time and the
 * speed. run_benchmark saves the search orders and the output setting, silences the search, and
 * puts both back at the end. The board is not put back: game.pos keeps the last position searched.
 */
#include "games/benchmark.h"

#include <algorithm>
#include <array>
#include <utility>

#include "io/input.h"
#include "io/print.h"
#include "io/settings.h"
#include "platform/clock.h"
#include "search/game.h"
#include "search/report.h"
#include "search/root.h"

namespace vantor {
namespace {

struct benchmark_position {
    std::string_view fen;
    int depth;
};

// Changing a position or a depth changes the total, so node counts from before and after cannot be
// compared.
constexpr std::array<benchmark_position, 7> BENCHMARK = {{
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 13},
    {"2Q2bk1/5pp1/p3p2p/q1p1P2P/1pP5/1P2B1P1/P4PK1/8 w - -", 16},
    {"r1bqkb1r/pp1n1ppp/2p1pn2/8/2BP4/2N1PN2/PP3PPP/R1BQK2R b KQkq -", 12},
    {"rnbqk2r/pp2ppbp/3p1np1/8/3NP3/2N5/PPP1BPPP/R1BQK2R w KQkq -", 11},
    {"4q1kr/p6p/1prQPppB/4n3/4P3/2P5/PP2B2P/R5K1 w - -", 13},
    {"k2N4/1qpK1p2/1p6/1P4p1/1P4P1/8/8/8 w - -", 26},
    {"5k2/1p4pP/p7/1p1p4/8/2r3K1/6PP/8 w - -", 14},
}};

std::uint64_t search_all_positions(const search_hooks& hooks) {
    std::uint64_t nodes = 0;
    for (const auto& [fen, depth] : BENCHMARK) {
        print(".");
        set_board(fen);
        // Assigning a whole new value resets the fields not named here, so limits from an earlier
        // command cannot affect the count. The book is off because a book move could take the
        // place of a search.
        orders = {.search_mode = search_kind::THINKING, .benchmark_depth = depth, .use_book = false};
        search_root(main_thread, game.pos, hooks);
        nodes += main_thread.stats.total_nodes();
        // A command that had to wait was typed during the search. The rest is skipped so that it
        // gets its turn, and the total then covers only part of the list.
        if (!pending_line.empty()) break;
    }
    return nodes;
}

}  // namespace

void run_benchmark(const search_hooks& hooks) {
    const milliseconds start = clock_ms();
    const search_orders saved_orders = orders;
    const bool saved_output = std::exchange(settings.search_output, false);

    print("Running benchmark");
    const std::uint64_t nodes = search_all_positions(hooks);
    // At least 1 ms, so that the speed is never a division by zero.
    const milliseconds elapsed = std::max<milliseconds>(clock_ms() - start, 1);
    print("\nTotal nodes=%L\nTotal time=%T\nNodes per second=%L\n", nodes, elapsed,
          nodes_per_second(nodes, elapsed));

    orders = saved_orders;
    settings.search_output = saved_output;
}

}  // namespace vantor
