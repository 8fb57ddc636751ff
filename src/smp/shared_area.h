// The memory that the search threads share. All of it starts as zeros, and words that different threads write
// lie on different cache lines.
//
// Lock order: split blocks from the deepest to the shallowest, then a queue_lock. smp_lock is never held
// together with another lock, and a sender holds one command_lock and nothing else.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/clock.h"
#include "platform/memory.h"
#include "platform/spin_lock.h"
#include "search/thread_state.h"

namespace vantor {

constexpr int MAX_SPLIT_BLOCKS = 64;
constexpr int QUEUE_SIZE = 128;
constexpr int NO_SPLIT = -1;

// One bit for each thread.
using thread_set = std::uint32_t;
constexpr thread_set thread_bit(int index) { return thread_set{1} << index; }

using threads_in = squares_of;  // the same walk over set bits

enum thread_command : int { SMP_NONE, SMP_HELLO, SMP_START, SMP_STOP, SMP_SPLIT, SMP_REALLOC = 6 };

// Messages only speed things up: any of them may be lost or come late.
enum message_type : int {
    MSG_SNAPSHOT = 1,  // the thread named is idle and wants to see our stack
    MSG_BOUND,         // the split point named is cut
    MSG_RELEASE,       // we are the last member of the split point named
    MSG_ABANDON        // the search is stopping
};

struct thread_message {
    message_type type;
    std::uint32_t value;
};

// A node that several threads search together. It has no master: whoever leaves it last takes it over.
struct alignas(CACHE_LINE) split_block {
    spin_lock lock;    // guards everything down to best_pv
    int thread_count;  // 0 while the block is free or not yet filled
    thread_set members;
    int unfinished_moves;         // handed out, and their results still to come
    std::atomic<int> moves_left;  // these two may be read without the lock
    std::atomic<bool> cut;        // the node's alpha has reached its beta
    search_block split_node;      // hands out the moves, and collects alpha, best and raised
    variation best_pv;

    // Written before the block opens, and from then on only read by its members.
    alignas(CACHE_LINE) std::uint32_t split_id;
    split_block* below;  // the next split point towards the root; its members include all of ours
    int ply;
    int stack_position;
    std::size_t history_top;
    hash_key hashkey;
    std::array<move, MAX_PLY> path;  // from the root to the node
    std::array<move, MAX_PLY + 1> threat_moves;
    board_state board;  // the maker's, up to the node; only the node's own list changes, under the lock
};

// What an idle thread needs to know of a node to judge it.
struct snapshot_node {
    int ply;
    std::uint32_t id;
    int depth;
    int searched;
    int moves_left;
};

// The owner writes only while `ready` is false, and the requester reads only while it is true.
struct alignas(CACHE_LINE) tree_snapshot {
    std::atomic<bool> ready;
    int count;  // never 0
    std::array<snapshot_node, MAX_PLY> blocks;
};

struct thread_block {
    // The owner looks at these two on every pass of its search loop.
    alignas(CACHE_LINE) std::atomic<thread_command> command;
    std::atomic<int> queue_count;
    std::atomic<bool> ack;
    int reply;  // the command's argument, then its answer

    alignas(CACHE_LINE) spin_lock command_lock;  // held by a sender for a whole exchange

    alignas(CACHE_LINE) spin_lock queue_lock;
    std::array<thread_message, QUEUE_SIZE> queue;

    alignas(CACHE_LINE) std::atomic<bool> idle;
    std::atomic<thread_set> snapshot_requesters;  // those whose request is queued or unanswered

    // Written by the owner alone while a search runs.
    alignas(CACHE_LINE) std::atomic<std::uint64_t> nodes;
    std::atomic<std::uint64_t> qnodes;
    std::atomic<milliseconds> idle_ms;
    std::atomic<milliseconds> idle_since;  // 0 while working

    // Private to the owner.
    split_block* top_split;  // with the blocks below it, the split points that the thread is a member of
    int top_split_ply;       // NO_SPLIT without one
    thread_set unanswered;   // requesters who wait until we have a node worth splitting
    int snapshot_polls;      // since the last requests went out; 0 when none are out
    spinner idle_wait;

    // Private to the main thread.
    alignas(CACHE_LINE) thread_task task;
    thread_handle handle;
};

struct shared_block {
    alignas(CACHE_LINE) spin_lock smp_lock;  // guards the next three
    std::uint64_t in_use;                    // one bit for each split block
    std::uint32_t next_split_id;
    int splits;
    std::atomic<int> stops;

    alignas(CACHE_LINE) std::atomic<bool> stopping;  // from now on no result counts
    std::atomic<bool> ending;                        // the workers are to exit
    std::atomic<bool> search_done;                   // a worker has published the next two
    int root_score;
    variation root_pv;

    // Set by the main thread before the command that makes a worker read them.
    const position* root_board;
    std::size_t root_plies;  // the length of its history
    table_sizes sizes;
};

// Replaced as a whole when the pool is rebuilt.
struct shared_area {
    int processor_count = 0;
    zeroed_array<thread_block> thread_blocks;
    zeroed_array<split_block> split_blocks;
    zeroed_array<tree_snapshot> tree_snapshots;
    zeroed_array<shared_block> common;
};

inline shared_area pool;

inline shared_block& shared() { return pool.common[0]; }

inline tree_snapshot& tree_snapshot_slot(int owner, int requester) {
    return pool.tree_snapshots[owner * pool.thread_blocks.size() + requester];
}

}  // namespace vantor
