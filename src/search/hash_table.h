// The transposition table: what an entry holds, how one is found, and which one a new result replaces.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "board/score.h"
#include "board/types.h"
#include "platform/memory.h"

namespace vantor {

enum bound_type : int { NO_BOUND, LOWER_BOUND, UPPER_BOUND, EXACT };

// The data word of an entry.
struct hash_data {
    std::uint64_t word;

    // A negative quiescence depth wraps, and so outranks every other depth.
    static constexpr hash_data pack(int depth, std::uint8_t age, bound_type type, bool threat, int value,
                                    move m) {
        return {field(depth, 0, 9) | field(age, 9, 8) | field(type, 17, 2) | field(threat, 19, 1) |
                field(value + MATE, 20, 16) | field(m, 36, MOVE_BITS)};
    }

    constexpr int depth() const { return bits(0, 9); }
    constexpr int age() const { return bits(9, 8); }
    constexpr bound_type type() const { return static_cast<bound_type>(bits(17, 2)); }
    constexpr bool threat() const { return bits(19, 1) != 0; }
    constexpr int value() const { return low_16_bits(bits(20, 16) - MATE); }
    constexpr move best_move() const { return static_cast<move>(bits(36, MOVE_BITS)); }

    // For data that has no move yet.
    constexpr hash_data with_move(move m) const { return {word | field(m, 36, MOVE_BITS)}; }

private:
    static constexpr std::uint64_t field(std::int64_t value, int first, int width) {
        return static_cast<std::uint64_t>(value & ((1 << width) - 1)) << first;
    }
    constexpr int bits(int first, int width) const {
        return static_cast<int>(word >> first & ((1U << width) - 1));
    }
};

// Writers take no lock. The check word is key ^ data, so a torn entry reads as a miss.
struct hash_entry {
    std::atomic<std::uint64_t> check;
    std::atomic<std::uint64_t> data;
};

using hash_bucket = std::array<hash_entry, 4>;
static_assert(sizeof(hash_bucket) == CACHE_LINE);

using hash_table = zeroed_array<hash_bucket>;

constexpr std::uint64_t DEFAULT_MAIN_BUCKETS = 0x100000;

// Shared by all threads. The age changes only between searches.
inline hash_table main_table;
inline std::uint8_t hash_age = 0;

inline int hash_age_distance(int age) { return (hash_age - age) & 0xff; }

inline hash_bucket& bucket_of(const hash_table& table, hash_key key) {
    return table.slot(key & 0xffff'ffff'ffff);
}

inline std::optional<hash_data> find_entry(const hash_table& table, hash_key key) {
    for (const hash_entry& entry : bucket_of(table, key)) {
        const std::uint64_t data = entry.data.load(std::memory_order_relaxed);
        if ((entry.check.load(std::memory_order_relaxed) ^ data) == key) return hash_data{data};
    }
    return std::nullopt;
}

// `depth` is the node's own, sign and all. Without a move the entry keeps the one it had.
// Returns whether an empty entry was filled.
bool store_entry(const hash_table& table, hash_key key, int depth, hash_data data);

void clear_table(const hash_table& table);

}  // namespace vantor
