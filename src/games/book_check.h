// Telling a book from a file that was named by mistake. A book has no header, so only its entries can show
// it.
#pragma once

#include <cstdio>

namespace vantor {

// False for a text, for other data whose entries make no sense, and after a read error. An empty file is a
// book.
bool could_be_book(std::FILE* file);

}  // namespace vantor
