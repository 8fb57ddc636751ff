// Each thread's count of nodes and of idle time. The rest of this is declared in search/threads.h.
#pragma once

#include "search/thread_state.h"

namespace vantor {

// Idle threads are not asked for work.
void mark_thread_idle(thread_state& thread);

}  // namespace vantor
