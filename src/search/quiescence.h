// The states of a quiescence node, which plays out captures and a few checks before trusting the evaluation.
// Each returns the block that runs next.
#pragma once

#include "search/thread_state.h"

namespace vantor {

search_block* enter_quiescence(thread_state& thread, search_block& node);
search_block* after_quiescence_child(thread_state& thread, search_block& node);

}  // namespace vantor
