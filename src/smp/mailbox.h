// The two ways in which threads reach each other: commands, which are answered, and messages, which are not.
#pragma once

#include <span>

#include "smp/shared_area.h"

namespace vantor {

// Returns the target's reply. While it waits, the sender refuses split requests addressed to itself, so two
// threads that ask each other never wait for each other.
int send_thread_command(thread_state& sender, int target, thread_command code, int value = 0);

inline thread_command waiting_command(const thread_block& own) {
    return own.command.load(std::memory_order_acquire);
}

void acknowledge(thread_block& own, int reply = 0);

// False when the queue is full and the message was dropped.
bool post_thread_message(int target, message_type type, std::uint32_t value);
void post_to_all(thread_set targets, message_type type, std::uint32_t value);

// Empties the queue into `buffer` and returns the messages, oldest first.
std::span<const thread_message> take_messages(thread_block& own,
                                              std::array<thread_message, QUEUE_SIZE>& buffer);

}  // namespace vantor
