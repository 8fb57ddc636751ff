// Commands that say who plays, for how long, and how the engine talks.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

// All handlers share one signature, so a new one must take the word list even if it reads nothing
// from it. As in the handlers of the other command files, words[0] is the command itself and the
// first argument is words[1].
void cmd_go(const word_list& words);
void cmd_force(const word_list& words);
void cmd_easy(const word_list& words);
void cmd_hard(const word_list& words);
void cmd_level(const word_list& words);
void cmd_st(const word_list& words);
void cmd_sd(const word_list& words);
void cmd_post(const word_list& words);
void cmd_nopost(const word_list& words);
void cmd_omin(const word_list& words);
void cmd_notation(const word_list& words);
void cmd_analyze(const word_list& words);
void cmd_exit_analysis(const word_list& words);
void cmd_analysis_status(const word_list& words);
void cmd_help(const word_list& words);
void cmd_source(const word_list& words);
void cmd_exit(const word_list& words);
void cmd_ignore(const word_list& words);

}  // namespace vantor
