/*
 * Chooses a node's moves one at a time and learns from the results. next_move steps through the
 * phases kept in the node: the hash move and threat move come before anything is generated, then a
 * list is scored in place, and after that each call picks the best move left. Scores combine the
 * exchange result with the tables in move_ordering, which update_history and record_best_move fill
 * after cutoffs and exact scores. Quiescence nodes enter at the capture or check phase, where
 * moves that gain too little are dropped.
 */
#include "search/ordering.h"

#include <algorithm>

#include "board/legality.h"
#include "board/movegen.h"
#include "search/exchange.h"

namespace vantor {
namespace {

// These bases set the order of the classes, and the exchange result is added to some of them. A
// capture that loses 300 scores 3700, still ahead of an even quiet move at 2000 plus at most 64
// for history.
constexpr int HASH_MOVE_SCORE = 6001;
constexpr int THREAT_MOVE_SCORE = 6000;
constexpr int WINNING_CAPTURE_SCORE = 5200;
constexpr int COUNTERMOVE_SCORE = 5002;
constexpr int BEST_KILLER_SCORE = 5001;
constexpr int CUTOFF_KILLER_SCORE = 5000;
constexpr int EVEN_CAPTURE_SCORE = 4100;
constexpr int LOSING_CAPTURE_SCORE = 4000;
constexpr int QUIET_SCORE = 2000;
constexpr int SEVENTH_RANK_BONUS = 500;
constexpr int HIGHEST_SCORE = 131071;

constexpr std::uint32_t HISTORY_RANGE = 64;
// Keeps the history product within 32 bits: 0x100000 times 64 is 67108864.
constexpr std::uint32_t HISTORY_LIMIT = 0x100000;

// How far below alpha a quiescence move may be expected to land and still be tried.
constexpr int DELTA_MARGIN = 100;

// The squares that the opponent attacks, found once for a whole list. Most moves go to none of them.
struct enemy_reach {
    bitboard attacked = 0;
    // Also part of `attacked`, but kept apart because only sliders matter for the square that a
    // piece leaves.
    bitboard by_sliders = 0;
};

enemy_reach find_enemy_reach(const position& pos) {
    const color them = pos.other_side();
    const bitboard enemies = pos.color_bb[them];
    enemy_reach reach;
    for (const square sq : squares_of(enemies & pos.diagonal_sliders()))
        reach.by_sliders |= bishop_attacks(sq, pos.occupied_bb);
    for (const square sq : squares_of(enemies & pos.straight_sliders()))
        reach.by_sliders |= rook_attacks(sq, pos.occupied_bb);
    reach.attacked = reach.by_sliders | pawn_attack_set(them, pos.pieces(them, PAWN)) |
                     with_neighbours(pos.pieces(them, KING));
    for (const square sq : squares_of(pos.pieces(them, KNIGHT))) reach.attacked |= knight_attacks[sq];
    return reach;
}

// A slider that attacks the origin may follow the piece along its line.
inline int exchange_value(const position& pos, const enemy_reach& reach, square to, square from) {
    // If a rook on e8 attacks a rook on e4, the square e2 is not attacked yet, but it will be once
    // the rook has moved there from e4. That is why the origin is tested too. With neither square
    // reached, no recapture is possible and the full exchange is skipped.
    const bool contested = contains(reach.attacked, to) || contains(reach.by_sliders, from);
    return contested ? static_exchange_eval(pos, to, from) : uncontested_gain(pos, to, from);
}

// A capture that gains 300 scores 5500, an even one 4100, and one that loses 200 scores 3800. A
// quiet move can lose its own piece, so its exchange counts as well.
inline int base_score(bool is_capture, int exchange) {
    if (!is_capture) return QUIET_SCORE + exchange;
    if (exchange == 0) return EVEN_CAPTURE_SCORE;
    return (exchange > 0 ? WINNING_CAPTURE_SCORE : LOSING_CAPTURE_SCORE) + exchange;
}

inline int ordinary_score(const position& pos, const move_ordering& ordering, const enemy_reach& reach,
                          move m) {
    const color us = pos.side_to_move;
    const square from = from_square(m);
    const square to = to_square(m);
    const int exchange = exchange_value(pos, reach, to, from);
    int score = base_score(!pos.is_empty(to), exchange);
    // History adds the move's share of the largest entry, from 0 to 64: an entry of 500 with a
    // maximum of 2000 adds 16. history_max starts at 1 and is never scaled down to 0, so the
    // division is defined.
    score += static_cast<int>(ordering.history_table[us][from_to(m)] * HISTORY_RANGE / ordering.history_max);
    if (pos.square_piece[from] == PAWN && relative_rank(us, to) == RANK_7 && exchange >= 0)
        score += SEVENTH_RANK_BONUS;
    return score;
}

// Makes the generated moves the node's list. `scored` gives each its score, or NO_MOVE to drop it, and the
// last move then takes its place.
template <typename Scorer>
void score_list(search_block& node, move* end, Scorer scored) {
    // A dropped move is overwritten by the last one and the slot does not advance, so the move
    // brought in is scored next. The generated order is not kept.
    for (move* slot = node.list_begin; slot < end;) {
        if (const move word = scored(*slot))
            *slot++ = word;
        else
            *slot = *--end;
    }
    node.list_cursor = node.list_begin;
    // Children start their own lists at this end, so it must be set before a child is pushed, or
    // they would overwrite moves still to be tried.
    node.list_end = end;
}

void score_moves(const position& pos, const move_ordering& ordering, search_block& node) {
    const move hash_move = node.hash_move;
    const move threat_move = ordering.threat_moves[node.ply];
    // Looked up by the move that led to this node, the same index that update_history writes. At
    // ply 0 there is no such move.
    const move countermove =
        node.ply > 0 ? ordering.countermove_table[pos.side_to_move][from_to(node.below().current_move)]
                     : NO_MOVE;
    const std::array killers = ordering.killer_table[node.ply];
    const enemy_reach reach = find_enemy_reach(pos);
    score_list(node, generate_replies(pos, node.list_begin, node.checkers_bb), [&](move m) {
        // next_move has already offered these two, if they were pseudo-legal. The comparisons work
        // on bare moves, which is why the tables store them without a score.
        if (m == hash_move || m == threat_move) return NO_MOVE;
        if (m == countermove) return with_score(m, COUNTERMOVE_SCORE);
        if (m == killers[0]) return with_score(m, BEST_KILLER_SCORE);
        if (m == killers[1]) return with_score(m, CUTOFF_KILLER_SCORE);
        return with_score(m, ordinary_score(pos, ordering, reach, m));
    });
}

// Drops a quiescence move that loses material or cannot come near alpha.
inline move filter_by_exchange(const position& pos, const search_block& node, move m) {
    // With alpha 250 and best 0 a move must gain 150. When best is within 100 of alpha the need is
    // 0, so even exchanges and harmless checks pass. The gain without a recapture is tested first,
    // which spares many moves the full exchange.
    const int needed = std::max(node.alpha - node.best - DELTA_MARGIN, 0);
    if (uncontested_gain(pos, to_square(m), from_square(m)) < needed) return NO_MOVE;
    const int exchange = static_exchange_eval(pos, to_square(m), from_square(m));
    return exchange < needed ? NO_MOVE : with_score(m, exchange);
}

void score_captures_see(const position& pos, search_block& node) {
    score_list(node, generate_captures(pos, node.list_begin), [&](move m) {
        // Quiescence nodes that start with captures skip PICK_HASH, so the hash move is put first
        // here and escapes the filter.
        return m == node.hash_move ? with_score(m, HIGHEST_SCORE) : filter_by_exchange(pos, node, m);
    });
}

void score_checks_see(const position& pos, search_block& node) {
    score_list(node, generate_checks(pos, node.list_begin),
               [&](move m) { return filter_by_exchange(pos, node, m); });
}

// One scan for each move, because most nodes that cut off do so before the list would be sorted.
move select_best(search_block& node) {
    if (node.list_cursor == node.list_end) return NO_MOVE;
    move* best = node.list_cursor;
    // Filling the move bits makes a move with an equal score fail the test, so the earlier one
    // stays chosen.
    move to_beat = *best | MOVE_MASK;  // any higher word has a higher score
    for (move* slot = best + 1; slot < node.list_end; ++slot) {
        if (*slot <= to_beat) continue;
        best = slot;
        to_beat = *slot | MOVE_MASK;
    }
    // The move that was at the cursor goes to the chosen slot and stays in the part still to be
    // picked.
    std::swap(*best, *node.list_cursor);
    return *node.list_cursor++;
}

}  // namespace

move next_move(const position& pos, const move_ordering& ordering, search_block& node) {
    switch (node.pick_phase) {
        case PICK_HASH:
            // The phase advances before the return, so the next call goes on from there.
            node.pick_phase = PICK_THREAT;
            if (move_is_pseudo_legal(pos, node.hash_move)) return with_score(node.hash_move, HASH_MOVE_SCORE);
            [[fallthrough]];
        case PICK_THREAT:
            node.pick_phase = PICK_GENERATE;
            // The threat was found in another position at this ply and may not fit this one.
            if (const move threat = ordering.threat_moves[node.ply]; move_is_pseudo_legal(pos, threat))
                return with_score(threat, THREAT_MOVE_SCORE);
            [[fallthrough]];
        case PICK_GENERATE: score_moves(pos, ordering, node); break;
        case PICK_CAPTURES: score_captures_see(pos, node); break;
        case PICK_CHECKS: score_checks_see(pos, node); break;
        case PICK_SELECT: break;
    }
    // From now on calls only pick from the list. Setting PICK_CHECKS later builds a new list over
    // the used one.
    node.pick_phase = PICK_SELECT;
    return select_best(node);
}

// Relies on the move being off the board: side_to_move must be the side that played it, and its
// target square must show whether it was a capture.
void update_history(const position& pos, move_ordering& ordering, move m, const search_block& node) {
    std::uint32_t& history = ordering.history_table[pos.side_to_move][from_to(m)];
    history += static_cast<std::uint32_t>(node.depth * node.depth);
    ordering.history_max = std::max(ordering.history_max, history);
    // Scaling the entries and the maximum together keeps their ratios, apart from rounding, and
    // lets newer results outweigh old ones.
    if (ordering.history_max > HISTORY_LIMIT) {
        for (auto& side : ordering.history_table)
            for (std::uint32_t& entry : side) entry /= 16;
        ordering.history_max /= 16;
    }
    if (!pos.is_empty(to_square(m))) return;
    ordering.killer_table[node.ply][1] = without_score(m);
    ordering.countermove_table[pos.side_to_move][from_to(node.below().current_move)] = without_score(m);
}

void record_best_move(const position& pos, move_ordering& ordering, move m, const search_block& node) {
    if (pos.is_empty(to_square(m))) ordering.killer_table[node.ply][0] = without_score(m);
}

// Members not named take their default values, which puts history_max back to 1 rather than 0.
void clear_history(move_ordering& ordering) { ordering = {.threat_moves = ordering.threat_moves}; }

}  // namespace vantor
