// How a node uses the hash tables, and how the tables of all threads are renewed.
#pragma once

#include "search/thread_state.h"

namespace vantor {

enum table_kind { MAIN_TABLE, QSEARCH_TABLE };

// A hit sets the node's hash move and may narrow its window. True when that settles the node: its value is
// then its alpha.
bool hash_probe(thread_state& thread, search_block& node, table_kind kind);

void hash_store(thread_state& thread, const search_block& node, move m, int score, bound_type type,
                table_kind kind);

// Shows the main table's entry for a position.
void print_hash_probe(thread_state& thread, position& pos);

// Gives every thread empty tables of the main thread's sizes, or ends the process.
void renew_thread_tables(thread_state& thread);

// After a change of eval_params: no thread may go on using scores made with the old weights.
void forget_evaluations(thread_state& thread);

}  // namespace vantor
