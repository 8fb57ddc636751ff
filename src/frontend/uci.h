// The commands that only the UCI protocol has, and the console command that switches to it.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

void cmd_uci(const word_list& words);
void uci_position(const word_list& words);
void uci_go(const word_list& words);
void uci_isready(const word_list& words);
void uci_ponderhit(const word_list& words);
void uci_stop(const word_list& words);

}  // namespace vantor
