// The opening book on disk: 16-byte little-endian entries, with no header and in no particular order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <span>

#include "board/types.h"

namespace vantor {

// One move in one position, with the results of the side that played it.
struct book_entry {
    hash_key key;  // 0 in an empty slot
    std::uint16_t wins;
    std::uint16_t losses;
    std::uint16_t draws;
    std::uint16_t spare;

    int games() const { return wins + losses + draws; }
    int points() const { return wins + draws / 2; }
};

constexpr std::size_t BOOK_ENTRY_BYTES = 16;
using book_image = std::array<unsigned char, BOOK_ENTRY_BYTES>;

// The top 16 bits of a key find a position's entries, and the rest tell its moves apart.
constexpr hash_key POSITION_BITS = hash_key{0xffff} << 48;

constexpr hash_key book_key(hash_key before_move, hash_key after_move) {
    return (before_move & POSITION_BITS) | (after_move & ~POSITION_BITS);
}

// On every processor that the engine runs on, the fields lie in memory just as they do in the file.
static_assert(std::endian::native == std::endian::little && sizeof(book_entry) == BOOK_ENTRY_BYTES);

inline book_image book_entry_to_bytes(const book_entry& entry) { return std::bit_cast<book_image>(entry); }
inline book_entry book_entry_from_bytes(const book_image& bytes) { return std::bit_cast<book_entry>(bytes); }

// Visits the whole entries of a file, from its start. False after a read error.
template <typename Visitor>
bool read_book(std::FILE* file, Visitor visit) {
    std::rewind(file);
    std::array<book_image, 4096> chunk;
    while (const std::size_t count = std::fread(chunk.data(), BOOK_ENTRY_BYTES, chunk.size(), file))
        for (const book_image& bytes : std::span(chunk).first(count)) visit(book_entry_from_bytes(bytes));
    return std::ferror(file) == 0;
}

}  // namespace vantor
