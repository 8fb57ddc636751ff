/*
 * Decides where a result goes within its bucket. One scan looks for the same position and, failing
 * that, for the entry of least worth; the write may still be refused in favour of what is there.
 * Other threads may change an entry between these steps, since only its single words are atomic.
 */
#include "search/hash_table.h"

#include <limits>

namespace vantor {
namespace {

// Not the zero word, because the value field holds 0 + MATE.
constexpr hash_data CLEARED = hash_data::pack(0, 0, NO_BOUND, false, 0, NO_MOVE);

// Each search that has passed since an entry was written costs it two plies.
int worth(hash_data data) { return data.depth() - 8 * hash_age_distance(data.age()); }

}  // namespace

bool store_entry(const hash_table& table, hash_key key, int depth, hash_data data) {
    hash_bucket& bucket = bucket_of(table, key);
    hash_entry* target = bucket.data();
    hash_data old{};
    int least_worth = std::numeric_limits<int>::max();
    for (hash_entry& entry : bucket) {
        const hash_data held{entry.data.load(std::memory_order_relaxed)};
        const bool same_position = (entry.check.load(std::memory_order_relaxed) ^ held.word) == key;
        if (same_position && held.depth() > depth) return false;
        // Depth 20 from two searches ago is worth 20 - 16 = 4 and is replaced before a fresh depth
        // 8.
        if (same_position || worth(held) < least_worth) {
            target = &entry;
            old = held;
            least_worth = worth(held);
        }
        if (same_position) break;
    }
    // A bound never displaces an exact result of the current search, even one for another
    // position.
    if (old.type() == EXACT && hash_age_distance(old.age()) == 0 && data.type() != EXACT) return false;

    if (data.best_move() == NO_MOVE) data = data.with_move(old.best_move());
    target->data.store(data.word, std::memory_order_relaxed);
    target->check.store(key ^ data.word, std::memory_order_relaxed);
    return old.type() == NO_BOUND;
}

void clear_table(const hash_table& table) {
    for (hash_bucket& bucket : table) {
        for (hash_entry& entry : bucket) {
            entry.check.store(0, std::memory_order_relaxed);
            entry.data.store(CLEARED.word, std::memory_order_relaxed);
        }
    }
}

}  // namespace vantor
