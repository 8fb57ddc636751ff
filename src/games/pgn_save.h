// Writing the game in play as PGN.
#pragma once

#include <string>

namespace vantor {

// Appends it to the file, in the notation in force and with the tags of the game loaded last.
// A failed write leaves none of it behind.
void pgn_save_game(const std::string& file_name);

}  // namespace vantor
