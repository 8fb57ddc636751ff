// How an idle thread finds work: it asks the busy threads for snapshots of their stacks, and then asks the
// owner of a worthwhile node to split there.
#pragma once

#include "smp/shared_area.h"

namespace vantor {

// What a node must exceed to be worth the cost of a split.
constexpr float MIN_MERIT = 11;

// Deep nodes are best, the more so the more moves have failed to cut off and the more are left.
float merit(const snapshot_node& node);

// Shows the waiting requesters the nodes that this thread could split. While it has none their requests
// stand, which spares a lone worker from being asked again and again.
void publish_snapshots(thread_state& thread, const search_block& current);

// Nodes become worth splitting at the moment when they start on another move.
inline bool may_have_new_work(const search_block& current) {
    return (current.rp == SEARCH_START || current.rp == QSEARCH_START) &&
           static_cast<float>(current.below().depth) > MIN_MERIT;
}

// One step of the search for work. Returns the node joined, or null.
search_block* look_for_work(thread_state& thread);

}  // namespace vantor
