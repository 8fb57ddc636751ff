// Telling a book from a file that was named by mistake. A book has no header, so only its entries can show
// it.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantor {

// Enough of a file to judge it by.
constexpr std::size_t BOOK_SAMPLE_BYTES = 1 << 16;

// False for the start of a text, and of other data whose entries make no sense. An empty file is a book.
bool could_be_book(std::string_view sample);

}  // namespace vantor
