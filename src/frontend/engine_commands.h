// Commands that inspect and configure the evaluation and the search.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

void cmd_eval(const word_list& words);
void cmd_evalparam(const word_list& words);
void cmd_sort(const word_list& words);
void cmd_hash(const word_list& words);
void cmd_hashprobe(const word_list& words);
void cmd_mp(const word_list& words);
void cmd_egbbpath(const word_list& words);

}  // namespace vantor
