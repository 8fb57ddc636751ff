/*
 * Sits between a search node and the tables. Scores are shifted to the node's view on storing and
 * back to the root's on probing, so that one entry serves a position reached at different plies;
 * the two shifts must stay opposite. The main table is shared, while the quiescence table comes
 * from the thread. The last two functions renew tables and end the process when that fails.
 */
#include "search/hash.h"

#include <algorithm>
#include <cstdlib>

#include "io/print.h"
#include "platform/process.h"
#include "search/bitbases.h"
#include "search/threads.h"

namespace vantor {
namespace {

// Scores from here to the mates are wins that fade with distance, as the bitbases' do.
constexpr int KNOWN_WIN = 10120;

// Mates and known wins are stored as seen from the node, and used as seen from the root.
int brought_nearer(int score, int plies) {
    // Mates are tested first because they also lie beyond KNOWN_WIN.
    if (score >= MATE_THRESHOLD) return score + plies;
    if (score <= -MATE_THRESHOLD) return score - plies;
    // As long as no mate is involved, a score of 10500 at ply 3 is stored as 10500 + 120 = 10620,
    // and read at ply 5 as 10620 - 200 = 10420.
    if (score >= KNOWN_WIN) return score + WIN_FADE_PER_PLY * plies;
    if (score <= -KNOWN_WIN) return score - WIN_FADE_PER_PLY * plies;
    return score;
}

const hash_table& table_of(const thread_state& thread, table_kind kind) {
    return kind == MAIN_TABLE ? main_table : thread.qsearch_table;
}

bool apply_bound(search_block& node, bound_type type, int score) {
    if (type == EXACT) {
        node.alpha = score;
        return true;
    }
    if (type == UPPER_BOUND) node.beta = std::min(node.beta, score + 1);
    // A window of 20 to 21 and a lower bound of 35 give alpha 35, which closes the window and
    // becomes the value.
    if (type == LOWER_BOUND) node.alpha = std::max(node.alpha, score);
    return node.alpha >= node.beta;
}

}  // namespace

bool hash_probe(thread_state& thread, search_block& node, table_kind kind) {
    search_stats& stats = thread.stats;
    ++(kind == MAIN_TABLE ? stats.hash_probes : stats.qsearch_probes);
    const std::optional<hash_data> entry = find_entry(table_of(thread, kind), thread.pos.hashkey);
    if (!entry) return false;

    ++(kind == MAIN_TABLE ? stats.hash_hits : stats.qsearch_hits);
    // Taken before the depth test, since even a shallow entry's move helps the ordering.
    node.hash_move = entry->best_move();
    // Stored depths read back as 0 to 511, so a node of negative depth finds every entry deep
    // enough.
    if (node.node_type == NODE_PV || entry->depth() < node.depth) return false;
    const bool settled = apply_bound(node, entry->type(), brought_nearer(entry->value(), -node.ply));
    if (settled && kind == MAIN_TABLE) ++stats.hash_cutoffs;
    return settled;
}

void hash_store(thread_state& thread, const search_block& node, move m, int score, bound_type type,
                table_kind kind) {
    const hash_data data =
        hash_data::pack(node.depth, hash_age, type, node.threat, brought_nearer(score, node.ply), m);
    const bool filled = store_entry(table_of(thread, kind), thread.pos.hashkey, node.depth, data);
    if (filled && kind == MAIN_TABLE) ++thread.stats.hash_filled;
}

void print_hash_probe(thread_state& thread, position& pos) {
    ++thread.stats.hash_probes;
    const std::optional<hash_data> entry = find_entry(main_table, pos.hashkey);
    if (!entry) return print("hash miss.\n");
    // The value is printed as stored, without the shift for plies.
    print("hash hit: move=%M depth=%i age=%i type=%i threat=%i value=%V\n", move_on{pos, entry->best_move()},
          entry->depth(), entry->age(), entry->type(), entry->threat(), entry->value());
}

void renew_thread_tables(thread_state& thread) {
    // Either failure ends the process, so only the main thread may call this.
    if (!realloc_helper_tables(thread) || !alloc_thread_tables(thread)) end_process(EXIT_FAILURE);
}

void forget_evaluations(thread_state& thread) {
    std::ranges::fill(thread.caches.eval_cache, eval_hash_entry{});
    std::ranges::fill(thread.caches.pawn_cache, pawn_entry{});
    if (!realloc_helper_tables(thread)) end_process(EXIT_FAILURE);
}

}  // namespace vantor
