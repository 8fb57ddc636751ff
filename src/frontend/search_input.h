// What becomes of a line that arrives during a search.
#pragma once

#include "search/root_state.h"

namespace vantor {

// The hooks that connect a search to the commands and to the book.
const search_hooks& engine_hooks();

}  // namespace vantor
