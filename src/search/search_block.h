// One node of the search. The search keeps its own stack of these instead of recursing, so that the state of
// a thread lies open in memory and another thread can take up work in the middle of it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "board/types.h"

namespace vantor {

// Depths are counted in quarter plies.
constexpr int ONE_PLY = 4;
constexpr int MAX_PLY = 128;
constexpr int MAX_ITERATIONS = 128;

// One block for each ply, and one for each internal deepening, which uses up two plies of depth.
constexpr int MAX_BLOCKS = 1 + MAX_PLY + MAX_ITERATIONS / 2;

// What the loop does when it next comes to a block.
enum return_point : int {
    SEARCH_START,         // enter a full-width node
    SEARCH_NULL_1,        // the null-move child has returned
    SEARCH_IID,           // the internal-deepening child has returned
    SEARCH_JOIN,          // go on with the moves of a node that was joined or taken over
    SEARCH_1,             // a zero-window child of a PV node has returned
    SEARCH_2,             // its full-window re-search has returned
    SEARCH_3,             // an ordinary child has returned
    SEARCH_4,             // its unreduced re-search has returned
    QSEARCH_START,        // enter a quiescence node
    QSEARCH_1,            // its child has returned
    SEARCH_STOP,          // give up
    SEARCH_WAIT,          // look for work
    SEARCH_CHILD_RETURN,  // a worker's bottom block: publish the value of the block above
    SEARCH_RETURN         // the main thread's bottom block: return the value of the block above
};

// What a node is expected to do: fail low, fail high or find an exact score.
enum node_kind : int { NODE_ALL, NODE_CUT, NODE_PV };

enum picker_phase : int { PICK_HASH, PICK_THREAT, PICK_GENERATE, PICK_CAPTURES, PICK_CHECKS, PICK_SELECT };

struct search_block {
    int alpha;
    int beta;
    int best;
    int depth;      // in a quiescence node: the plies left in which checks are tried
    int extension;  // of the current move; negative while it is searched reduced
    int ply;
    int raised;  // the value of `searched` when alpha last rose
    picker_phase pick_phase;
    node_kind node_type;
    int searched;  // legal moves made so far
    int value;     // the result, for the block below
    bitboard checkers_bb;
    bool threat;  // passing gets mated at once; in a quiescence node: no quiet checks remain to be tried
    move hash_move;
    move current_move;  // with its ordering score
    move* list_begin;
    move* list_cursor;
    move* list_end;
    bool move_made;  // kept only for assertions
    return_point rp;
    std::uint32_t id;                  // tells this node from later ones in the same place
    std::pair<int, int> child_window;  // alpha and beta when the child was pushed; kept only for assertions

    const search_block& below() const { return this[-1]; }
    const search_block& above() const { return this[1]; }
    int moves_left() const { return static_cast<int>(list_end - list_cursor); }
};

std::string return_point_name(return_point rp);
std::string search_block_text(const search_block& node);

// For print's %R and %E.
inline std::string conversion_text(return_point rp) { return return_point_name(rp); }
inline std::string conversion_text(const search_block& node) { return search_block_text(node); }

}  // namespace vantor
