/*
 * Stores entries in the main hash table and checks what a later probe or lookup gives back. The
 * tests share main_thread, main_table and hash_age, so SetUp allocates the table anew and resets
 * the age before each one. Raising hash_age in the middle of a test makes the entries stored so
 * far count as old.
 */
#include "search/hash.h"

#include "support/chess.h"

namespace vantor {
namespace {

struct Hash : testing::Test {
    static constexpr move SOME_MOVE = encode_move(E2, E4);

    // With one bucket, every position competes for the same four entries.
    void SetUp() override {
        alloc_main_hash(main_thread, 1);
        hash_age = 0;
    }

    // Also sets the key of the thread's position, so call it right before the store or probe that
    // is meant to use that key.
    static search_block node_at(hash_key key, int depth, int ply = 0, int alpha = 0, int beta = 1) {
        main_thread.pos.hashkey = key;
        search_block node{};
        node.depth = depth;
        node.ply = ply;
        node.alpha = alpha;
        node.beta = beta;
        return node;
    }

    static void store(hash_key key, int depth, bound_type type = LOWER_BOUND, move m = SOME_MOVE) {
        hash_store(main_thread, node_at(key, depth), m, 0, type, MAIN_TABLE);
    }

    // A key that is not in the table reads as depth 0.
    static int depth_of(hash_key key) { return find_entry(main_table, key).value_or(hash_data{0}).depth(); }
};

TEST_F(Hash, MatesAndKnownWinsKeepTheirDistanceFromTheNode) {
    const struct {
        int stored, at_ply, read_at_ply, read;
    } cases[] = {{32760, 5, 3, 32762},
                 {-32760, 5, 3, -32762},
                 {12000, 4, 2, 12080},
                 {-12000, 4, 2, -12080},
                 {10119, 9, 1, 10119}};
    // Storing at ply 5 and reading at ply 3 moves a mate score by 2, from 32760 to 32762. A known
    // win moves by 40 a ply, from 12000 to 12080, and 10119 does not move at all.
    for (const auto& [stored, at_ply, read_at_ply, read] : cases) {
        hash_store(main_thread, node_at(1, 8, at_ply), SOME_MOVE, stored, EXACT, MAIN_TABLE);
        search_block node = node_at(1, 8, read_at_ply);
        EXPECT_TRUE(hash_probe(main_thread, node, MAIN_TABLE));
        EXPECT_EQ(node.alpha, read);
    }
}

TEST_F(Hash, AnEntrySettlesOnlyANodeThatItOutranks) {
    store(1, 8, UPPER_BOUND);
    search_block node = node_at(1, 8, 0, 0, 50);
    EXPECT_FALSE(hash_probe(main_thread, node, MAIN_TABLE));
    // The stored upper bound of 0 does not settle the window (0, 50), but it lowers beta to 1.
    // With alpha at 1 the same entry is enough.
    EXPECT_EQ(node.beta, 1);
    node = node_at(1, 8, 0, 1, 50);
    EXPECT_TRUE(hash_probe(main_thread, node, MAIN_TABLE));
    node = node_at(1, 9, 0, 1, 50);
    EXPECT_FALSE(hash_probe(main_thread, node, MAIN_TABLE));
    node = node_at(1, 8, 0, 1, 50);
    node.node_type = NODE_PV;
    EXPECT_FALSE(hash_probe(main_thread, node, MAIN_TABLE));
    EXPECT_EQ(node.hash_move, SOME_MOVE);
}

TEST_F(Hash, TheEntryOfLeastWorthGoesAndLeavesItsMove) {
    store(1, 20);
    hash_age = 1;
    for (const hash_key key : {2, 3, 4}) store(key, 13);
    // The bucket is full, so this replaces the old entry, although that is the deepest. Stored
    // without a move, the new entry takes over the move of the one it replaces.
    store(5, 4, LOWER_BOUND, NO_MOVE);
    EXPECT_EQ(depth_of(1), 0);
    EXPECT_EQ(find_entry(main_table, 5)->best_move(), SOME_MOVE);
    EXPECT_EQ(main_thread.stats.hash_filled, 4U);
}

TEST_F(Hash, DeeperAndFreshExactEntriesStay) {
    store(1, 8, EXACT);
    store(1, 7, EXACT);
    // A deeper lower bound does not displace an exact entry of the same age; once the age has
    // changed, it does.
    store(1, 12);
    EXPECT_EQ(depth_of(1), 8);
    hash_age = 1;
    store(1, 12);
    EXPECT_EQ(depth_of(1), 12);
}

}  // namespace
}  // namespace vantor
