// The split protocol, step by step: one real thread plays both members in a chosen order.
#include "smp/split_point.h"

#include <memory>

#include "board/movegen.h"
#include "search/node.h"
#include "search/threads.h"
#include "smp/leaving.h"
#include "smp/snapshots.h"
#include "support/chess.h"

namespace vantor {
namespace {

// Holds the two members of a split, each with its own board and stack. A test brings the maker
// into a node with descend(), offers the node with split_at(), lets the helper join, and then
// plays moves for either member with start_move() and end_move(). Since one thread does it all,
// each order of events is fixed and repeatable.
struct Split : testing::Test {
    std::unique_ptr<thread_state> maker = std::make_unique<thread_state>();
    std::unique_ptr<thread_state> helper = std::make_unique<thread_state>();

    void SetUp() override {
        ASSERT_TRUE(pool.thread_blocks.allocate(2) && pool.tree_snapshots.allocate(4));
        for (thread_state* thread : {maker.get(), helper.get()}) {
            // The comparison gives 0 for the maker and 1 for the helper, which also picks the
            // shared block of each.
            thread->thread_index = thread == helper.get();
            thread->block = &pool.thread_blocks[thread->thread_index];
            set_top_split(*thread, nullptr);
            set_search_position(*thread, from_fen(START_FEN));
        }
        // Below the root move, black has 20 moves.
        shared().root_plies = 0;
        // Only the maker plays this move. The helper stays at the starting position until joining
        // a split point brings it to the node.
        apply_move(maker->pos, coordinates("a2a3"));
        maker->board.search_stack[0].list_end = maker->board.move_stack.data();
    }

    void TearDown() override { init_smp(1); }

    // Pushes a node with the window (0, 100) that is in the middle of its second move.
    search_block& descend(int ply) {
        // The parent must already be on the stack, so descend(2) has to follow descend(1).
        search_block& parent = maker->board.search_stack[ply - 1];
        search_block& node =
            *push_search_block(*maker, parent, ply == 1 ? SEARCH_RETURN : SEARCH_3,
                               {.depth = 24, .ply = ply, .alpha = 0, .beta = 100, .node_type = NODE_PV});
        // Picks two moves but plays only the second, as if the first had been searched. That
        // leaves 18 of black's 20 moves at ply 1 for the members to share.
        for (node.searched = 0; node.searched < 2; ++node.searched)
            node.current_move = next_move(maker->pos, maker->ordering, node);
        apply_move(maker->pos, node.current_move);
        node.move_made = true;
        node.rp = SEARCH_3;
        return node;
    }

    // Uses the node's own ply and id, so the request matches. Tests of refusals build theirs by
    // hand.
    int split_at(search_block& node) {
        return create_split_point(*maker, node, split_request(node.ply, node.id));
    }

    // Returns false when no moves are left. Nothing is played then, and move_made stays false, so
    // the node does not claim a move that is not on the board.
    static bool start_move(thread_state& thread, search_block& node) {
        node.current_move = next_split_move(thread, node);
        if (node.current_move != NO_MOVE) apply_move(thread.pos, node.current_move);
        return node.move_made = node.current_move != NO_MOVE;
    }

    static void end_move(thread_state& thread, search_block& node, int score) {
        // No real search has run below this node, so the line of the next ply must be emptied, or
        // old moves could be joined to the result.
        thread.board.pv_table[node.ply + 1][0] = NO_MOVE;
        if (take_score(thread, node, score)) split_point_result(thread, node);
    }

    // Searches all moves that are left, each failing low with this score, and returns their number.
    static int exhaust(thread_state& thread, search_block& node, int score) {
        int moves = 0;
        for (; start_move(thread, node); ++moves) end_move(thread, node, score);
        return moves;
    }
};

TEST_F(Split, TheLastMemberInheritsTheBestResultButNoWindowChangesUnderAChild) {
    search_block& node = descend(1);
    search_block& joined = *join_split_point(*helper, split_at(node));
    ASSERT_TRUE(start_move(*helper, joined));
    const move winner = without_score(joined.current_move);
    end_move(*helper, joined, 50);
    // Two of the 20 moves went to the maker and one to the helper, so 17 are left.
    EXPECT_EQ(exhaust(*helper, joined, -10), 17);
    // The maker is still at work on its move, so the helper is not the last member and is sent to
    // wait.
    EXPECT_EQ(leave_split_point(*helper)->rp, SEARCH_WAIT);

    release_split_points(*maker);
    // The helper has already scored 50, but the maker's own move is still under way, so its window
    // must not change yet.
    EXPECT_EQ(node.alpha, 0);
    // This only equals the helper's score, so the helper's move stays the best one.
    end_move(*maker, node, 50);
    EXPECT_FALSE(start_move(*maker, node));
    EXPECT_EQ(leave_split_point(*maker), &node);
    EXPECT_EQ(node.best, 50);
    EXPECT_EQ(best_move(*maker, 1), winner);
    EXPECT_TRUE(no_split_points());
}

TEST_F(Split, ALateJoinerFinishesTheOuterNodeWithoutLosingAMove) {
    search_block& outer = descend(1);
    split_at(outer);
    search_block& inner = descend(2);
    search_block& joined = *join_split_point(*helper, split_at(inner));
    ASSERT_TRUE(start_move(*helper, joined));
    end_move(*maker, inner, -5);
    exhaust(*maker, inner, -20);
    EXPECT_EQ(leave_split_point(*maker)->rp, SEARCH_WAIT);

    end_move(*helper, joined, -30);
    EXPECT_FALSE(start_move(*helper, joined));
    // The maker has left, so the helper is the last member and carries on with the node. Its best
    // of -5 comes from the maker, as the helper's own move scored only -30.
    EXPECT_EQ(leave_split_point(*helper), &joined);
    EXPECT_EQ(joined.best, -5);
    search_block& inherited = helper->board.search_stack[1];
    // The helper now finishes the move that the maker had begun in the outer node. The 18 moves
    // never handed out come after it.
    end_move(*helper, inherited, 5);
    EXPECT_EQ(exhaust(*helper, inherited, -1), 18);
    EXPECT_EQ(leave_split_point(*helper), &inherited);
}

TEST_F(Split, ACutoffBelowDiscardsTheInnerNodeAndAdmitsNobody) {
    search_block& outer = descend(1);
    search_block& joined = *join_split_point(*helper, split_at(outer));
    search_block& inner = descend(2);
    const int inner_split = split_at(inner);
    ASSERT_TRUE(start_move(*helper, joined));
    // 120 is above the beta of 100, so the outer node is decided while the maker is still in the
    // inner one.
    end_move(*helper, joined, 120);
    EXPECT_FALSE(start_move(*helper, joined));
    leave_split_point(*helper);
    EXPECT_EQ(join_split_point(*helper, inner_split), nullptr);

    EXPECT_EQ(apply_split_bound(*maker, inner), &outer);
    EXPECT_EQ(outer.alpha, 120);
    // Both of the maker's moves below a2a3 have been taken back.
    EXPECT_EQ(maker->pos.history_top(), 1U);
    EXPECT_TRUE(no_split_points());
}

TEST_F(Split, ARequestForANodeThatIsGoneOrOutOfReachIsRefused) {
    search_block& outer = descend(1);
    search_block& inner = descend(2);
    EXPECT_EQ(create_split_point(*maker, inner, split_request(2, inner.id + 1)), NO_SPLIT);
    EXPECT_EQ(create_split_point(*maker, inner, split_request(3, inner.id)), NO_SPLIT);
    // An id with a high bit set must still match its own request.
    inner.id |= 1 << 24;
    EXPECT_NE(split_at(inner), NO_SPLIT);
    // The inner node is split by now, and its parent can no longer be.
    EXPECT_EQ(create_split_point(*maker, inner, split_request(1, outer.id)), NO_SPLIT);
}

TEST_F(Split, AnIdleThreadHasOneRequestOutHoweverLongItWaits) {
    // Two processors are set for the search for work alone, and the count goes back to 1 before
    // TearDown.
    pool.processor_count = 2;
    helper->block->idle = true;
    for (int look = 0; look < 1000; ++look) EXPECT_EQ(look_for_work(*helper), nullptr);
    pool.processor_count = 1;
    // A thousand looks leave a single request in the maker's queue, so waiting does not fill it.
    EXPECT_EQ(maker->block->queue_count, 1);
}

TEST(Merit, GrowsWithDepthMovesSearchedAndMovesLeft) {
    const auto merit_of = [](int depth, int searched, int left) {
        return merit({0, 0, depth, searched, left});
    };
    EXPECT_FLOAT_EQ(merit_of(16, 2, 30), 11.6F);
    EXPECT_EQ(merit_of(22, 2, 3), MIN_MERIT);
    // Great depth does not make up for having only one move searched, nor, in the next check, for
    // having only two left.
    EXPECT_EQ(merit_of(99, 1, 30), 0);
    EXPECT_EQ(merit_of(99, 9, 2), 0);
}

}  // namespace
}  // namespace vantor
