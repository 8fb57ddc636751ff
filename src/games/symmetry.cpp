/*
 * Evaluates the positions of an EPD file twice, as given and after flip_board, and counts those
 * whose two scores agree; both runs use the shared game.pos, which the test overwrites.
 */
#include "games/symmetry.h"

#include "games/epd.h"
#include "io/line_reader.h"
#include "io/print.h"
#include "search/game.h"
#include "search/thread_state.h"

namespace vantor {
namespace {

// Short enough that the id, the 400 characters that excerpt leaves of the FEN and the two scores
// fit into one print.
constexpr std::size_t MAX_ID_LENGTH = 31;

bool evaluates_symmetrically(const std::string& fen, const std::string& id) {
    set_board(fen);
    const int before = evaluate(game.pos, main_thread.caches);
    flip_board(game.pos);
    const int after = evaluate(game.pos, main_thread.caches);
    if (before == after) return true;
    print("id %s failed, old=%V new=%V\nfen=%s\n", id, before, after, excerpt(fen));
    print("%B", game.pos);
    return false;
}

}  // namespace

void test_eval_symmetry(const std::string& file_name) {
    std::optional<line_reader> file = open_lines(file_name);
    if (!file) return;
    int records = 0;
    int successes = 0;
    std::string id;  // a record without one goes by the last
    while (const std::optional<std::string> line = file->next_line()) {
        // The count rises even when no record can be read, so such a line adds to the total but
        // not to the successes.
        const std::optional<epd_record> record = read_epd_record(*line, ++records);
        if (!record) continue;
        id = record->id.value_or(id).substr(0, MAX_ID_LENGTH);
        successes += evaluates_symmetrically(record->fen, id);
    }
    print_suite_score(successes, records);
}

}  // namespace vantor
