// The commands that only the xboard protocol has, and the console command that switches to it.
#pragma once

#include "io/tokenizer.h"

namespace vantor {

void cmd_xboard(const word_list& words);
void xboard_protover(const word_list& words);
void xboard_ping(const word_list& words);
void xboard_time(const word_list& words);
void xboard_otim(const word_list& words);
void xboard_result(const word_list& words);
void xboard_analyze(const word_list& words);
void xboard_ics(const word_list& words);
void xboard_computer(const word_list& words);

}  // namespace vantor
