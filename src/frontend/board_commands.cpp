/*
 * Each handler here works on the one shared `game.pos`, or on a copy of it where the board must
 * stay as it is. A handler checks its own word count before it reads an argument, prints a usage
 * line when the count is wrong, and then leaves the game alone. The two counting commands share
 * `count_leaves` and differ in the function they pass to it.
 */
#include "frontend/board_commands.h"

#include <algorithm>
#include <cstdlib>

#include "board/legality.h"
#include "board/perft.h"
#include "frontend/dispatcher.h"
#include "frontend/verify.h"
#include "games/epd.h"
#include "io/line_reader.h"
#include "io/print.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "search/game.h"
#include "search/thread_state.h"

namespace vantor {
namespace {

// Runs a count to the depth that the command gives, and prints its total and time.
template <typename Count>
void count_leaves(const word_list& words, std::string_view usage, Count count) {
    if (!has_words(words, 2, usage)) return;
    const int depth = read_number(words[1]);
    if (depth < 1 || depth > MAX_TYPED_DEPTH)
        return print("Depth must be between 1 and %i.\n", MAX_TYPED_DEPTH);
    const milliseconds start = clock_ms();
    const std::uint64_t leaves = count(game.pos, depth);
    print("moves=%L time=%T\n", leaves, clock_ms() - start);
}

// At depth 1 the root move is itself the leaf and counts as 1, so `perft_count` is not called with
// depth 0. `count_leaves` has already refused depths below 1.
std::uint64_t divide(position& pos, int depth) {
    std::uint64_t total = 0;
    for (const move m : legal_moves(pos)) {
        apply_move(pos, m);
        const std::uint64_t leaves = depth == 1 ? 1 : perft_count(pos, depth - 1);
        unmake_move(pos);
        // `move_on` pairs the move with the position it is played from, so the move must be taken
        // back before this line.
        print("%5M=%L\n", move_on{pos, m}, leaves);
        total += leaves;
    }
    return total;
}

}  // namespace

void cmd_new(const word_list&) {
    set_board();
    clear_hash_and_history(main_thread);
}

void cmd_setboard(const word_list& words) {
    if (words.size() < 3 || words.size() > 7)
        return print(
            "Usage: setboard board_position side_to_move [castle_status [ep_square [move_count "
            "[fifty_move_count]]]]\n");
    set_board(join_words(std::span(words).subspan(1)));
}

void cmd_setfen(const word_list& words) {
    if (!has_words(words, 3, "setfen fen_file position_number")) return;
    std::optional<line_reader> file = open_lines(words[1]);
    if (!file) return;
    // Lines count from 1, and the last one read becomes the position. A number below 1, or one
    // past the end of the file, leaves the board unchanged.
    for (int lines_left = read_number(words[2]); lines_left > 0; --lines_left) {
        const std::optional<std::string> line = file->next_line();
        if (!line) return;
        if (lines_left == 1) set_board(leading_fen(tokenize(*line), std::string::npos));
    }
}

void cmd_undo(const word_list&) {
    unmake_move(game.pos);
    --hash_age;
    // With a side still assigned, the main loop could search at once and replace the move just
    // taken back.
    game.engine_side = NO_COLOR;
    game.game_over = false;
    game.result_index = NO_RESULT;
}

void cmd_flip(const word_list&) { flip_board(game.pos); }

void cmd_display(const word_list&) { print("%B", game.pos); }

void cmd_history(const word_list&) {
    // The copy is rewound to the start and the moves are replayed on it, because each must be
    // written from its own position.
    position pos = game.pos;
    for (const move m : rewind_game(pos)) {
        if (pos.side_to_move == WHITE)
            print("%i. %M", pos.move_number, move_on{pos, m});
        else if (pos.history_top() == 0)
            print("%i. ...\t%M\n", pos.move_number, move_on{pos, m});
        else
            print("\t%M\n", move_on{pos, m});
        apply_move(pos, m);
    }
    if (pos.side_to_move == BLACK) print("\n");
}

void cmd_moves(const word_list&) {
    const std::vector<move> moves = legal_moves(game.pos);
    print("%i move%s: ", moves.size(), moves.size() == 1 ? "" : "s");
    for (const move m : moves) print("%M ", game_move(m));
    print("\n");
}

void cmd_perft(const word_list& words) { count_leaves(words, "perft depth", perft_count); }

void cmd_divide(const word_list& words) { count_leaves(words, "divide depth", divide); }

void cmd_perf(const word_list& words) {
    if (!has_words(words, 2, "perf iterations")) return;
    const milliseconds start = clock_ms();
    move_list list;
    std::int64_t moves = 0;
    for (int left = read_number(words[1]); left > 0; --left)
        moves += generate_moves(game.pos, list.data()) - list.data();
    // At least 1 ms, so that the division below cannot be by zero. 5,000,000 moves in 250 ms give
    // 20,000 per ms, printed as 20.00, in millions per second.
    const milliseconds elapsed = std::max<milliseconds>(clock_ms() - start, 1);
    print("moves=%i rate=%.2f\n", moves, static_cast<double>(moves) / static_cast<double>(elapsed) / 1000);
}

void cmd_verify(const word_list&) {
    if (!verify_board(game.pos)) end_process(EXIT_FAILURE);
}

}  // namespace vantor
