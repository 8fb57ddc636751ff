// Commands that run the tools: game files, the book, test suites, the benchmark and tuning.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

void cmd_open(const word_list& words);
void cmd_load(const word_list& words);
void cmd_save(const word_list& words);
void cmd_bookc(const word_list& words);
void cmd_bookl(const word_list& words);
void cmd_bookp(const word_list& words);
void cmd_test(const word_list& words);
void cmd_testeval(const word_list& words);
void cmd_bench(const word_list& words);
void cmd_tune(const word_list& words);

}  // namespace vantor
