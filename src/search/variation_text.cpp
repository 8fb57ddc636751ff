/*
 * Turns a line of moves into text within a length limit. Coordinate notation reads the list
 * without touching the position. The other notations play each move on the thread's own position,
 * which supplies the move number and side, carry on with table moves, and then take everything
 * back.
 */
#include "search/variation_text.h"

#include "board/game_end.h"
#include "board/legality.h"
#include "io/conversions.h"
#include "io/settings.h"
#include "search/hash.h"

namespace vantor {
namespace {

struct bounded_text {
    std::string text;
    std::size_t room;
    bool full = false;

    void add(const std::string& word) {
        const std::string_view gap = text.empty() ? "" : " ";
        // Once set, full stays set, so no shorter word can slip in after a gap. With room 7, "1.
        // e4" fits, but "e5" would need 5 + 1 + 2 = 8.
        full = full || text.size() + gap.size() + word.size() > room;
        if (!full) text.append(gap).append(word);
    }
};

std::string numbered_move(position& pos, move m, bool first) {
    const std::string number = std::to_string(pos.move_number);
    // At move 12, White's move gets "12. "; Black's gets "12... " if it opens the text, else
    // nothing.
    return (pos.side_to_move == WHITE ? number + ". " : first ? number + "... " : "") + move_text(pos, m);
}

move table_move(thread_state& thread) {
    search_block probe{};
    probe.node_type = NODE_PV;
    hash_probe(thread, probe, MAIN_TABLE);
    return move_is_playable(thread.pos, probe.hash_move) ? probe.hash_move : NO_MOVE;
}

void continue_from_table(thread_state& thread, bounded_text& out) {
    position& pos = thread.pos;
    while (!out.full) {
        const move m = table_move(thread);
        if (m == NO_MOVE) return;
        out.add(numbered_move(pos, m, out.text.empty()) + 'H');
        apply_move(pos, m);
        // Table moves can lead round in a circle, so a repetition ends the line.
        if (is_repetition(pos, 2) || check_game_end(pos) != NO_RESULT) return;
    }
}

}  // namespace

std::string move_list_text(thread_state& thread, const variation& line, std::size_t room) {
    position& pos = thread.pos;
    bounded_text out{"", room};
    if (settings.move_notation == notation::COORDINATE) {
        for (const move* m = line.data(); *m != NO_MOVE; ++m) out.add(move_text(pos, *m));
        return out.text;
    }

    const std::size_t start = pos.history_top();
    for (const move* m = line.data(); *m != NO_MOVE; ++m) {
        out.add(numbered_move(pos, *m, out.text.empty()));
        if (!move_is_playable(pos, *m)) break;
        apply_move(pos, *m);
    }
    continue_from_table(thread, out);
    unmake_moves_to(pos, start);
    return out.text;
}

}  // namespace vantor
