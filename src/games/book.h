// Playing from the opening book.
#pragma once

#include <string>

#include "board/position.h"

namespace vantor {

// Replaces the open book and says how that went. A file that is there but cannot be read changes nothing.
void book_open(const std::string& file_name);
void book_close();

// Lists the position's book moves and picks one at random, weighted by the points it has scored.
// NO_MOVE when there is none.
move book_probe(position& pos);

}  // namespace vantor
