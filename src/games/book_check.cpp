#include "games/book_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "games/book_file.h"

namespace vantor {
namespace {

constexpr std::size_t TEXT_SAMPLE_BYTES = 1 << 16;
constexpr std::uint32_t BYTE_ORDER_MARK = 0xfeff;
constexpr std::uint32_t LAST_CHARACTER = 0x10ffff;
constexpr std::uint16_t ALL_ONES = 0xffff;

struct encoding {
    std::size_t unit_bytes;
    bool big_endian;
};

// UTF-8 and the code pages, then UTF-16 and UTF-32.
constexpr std::array<encoding, 5> ENCODINGS = {{{1, false}, {2, false}, {2, true}, {4, false}, {4, true}}};

std::u32string code_units(std::string_view bytes, encoding form) {
    std::u32string units(bytes.size() / form.unit_bytes, 0);
    for (std::size_t i = 0; i < units.size() * form.unit_bytes; ++i) {
        const std::size_t place = i % form.unit_bytes;
        const std::uint32_t byte = static_cast<unsigned char>(bytes[i]);
        units[i / form.unit_bytes] |= byte << 8 * (form.big_endian ? form.unit_bytes - 1 - place : place);
    }
    return units;
}

bool is_no_text(char32_t unit) {
    constexpr std::u32string_view USUAL_CONTROLS = U"\t\n\v\f\r\x1a\x1b";
    if (unit < ' ') return USUAL_CONTROLS.find(unit) == std::u32string_view::npos;
    return unit == ALL_ONES || unit > LAST_CHARACTER;
}

bool is_utf8(std::string_view bytes) {
    int owed = 0;
    for (const char byte : bytes) {
        const int ones = std::countl_one(static_cast<unsigned char>(byte));
        if ((ones == 1) != (owed > 0)) return false;
        owed = ones == 1 ? owed - 1 : std::max(ones - 1, 0);
    }
    return owed == 0;
}

bool reads_as_text(std::string_view sample, encoding form) {
    const std::u32string units = code_units(sample, form);
    // A stray control is allowed for. The spare bytes alone give a book twice this share.
    if (16 * std::ranges::count_if(units, is_no_text) >= std::ssize(units)) return false;
    if (sample.size() >= BOOK_ENTRY_BYTES) return true;

    // A book cut off in its first entry is little more than a random key, so more than that must speak for
    // text.
    const auto beyond_ascii = std::ranges::count_if(units, [](char32_t unit) { return unit > '~'; });
    return 4 * beyond_ascii <= std::ssize(units) || units.front() == BYTE_ORDER_MARK ||
           units.back() == '\n' || is_utf8(sample);
}

// The engine sets no spare bytes, though it keeps those that it finds beside believable counts.
bool makes_sense(const book_entry& entry) {
    const auto believable = [](std::uint16_t count) { return count < 1024 || count == ALL_ONES; };
    return entry.key != 0 && (entry.spare == 0 || (believable(entry.wins) && believable(entry.losses) &&
                                                   believable(entry.draws)));
}

}  // namespace

bool could_be_book(std::FILE* file) {
    std::string sample(TEXT_SAMPLE_BYTES, '\0');
    sample.resize(std::fread(sample.data(), 1, sample.size(), file));
    if (std::ranges::any_of(ENCODINGS, [&](encoding form) { return reads_as_text(sample, form); }))
        return false;

    std::int64_t entries = 0;
    std::int64_t senseless = 0;
    const bool was_read = read_book(file, [&](const book_entry& entry) {
        ++entries;
        senseless += !makes_sense(entry);
    });
    // A little damage is allowed for.
    return was_read && senseless <= (entries + 14) / 16;
}

}  // namespace vantor
