// Commands that set up, change and show the game on the board.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

void cmd_new(const word_list& words);
void cmd_setboard(const word_list& words);
void cmd_setfen(const word_list& words);
void cmd_undo(const word_list& words);
void cmd_flip(const word_list& words);
void cmd_display(const word_list& words);
void cmd_history(const word_list& words);
void cmd_moves(const word_list& words);
void cmd_perft(const word_list& words);
void cmd_divide(const word_list& words);
void cmd_perf(const word_list& words);
void cmd_verify(const word_list& words);

}  // namespace vantor
