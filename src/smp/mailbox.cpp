/*
 * Carries commands and messages between threads through their blocks. A command holds the target's
 * command_lock from argument to reply, so a target serves one exchange at a time; a message goes
 * into a locked queue and its sender moves on.
 */
#include "smp/mailbox.h"

#include <algorithm>
#include <mutex>

namespace vantor {
namespace {

template <typename Condition>
void refuse_splits_until(thread_block& own, Condition done) {
    // Only split requests are refused here; another command stays in the slot for the owner to
    // answer later.
    for (spinner wait; !done(); wait.spin())
        if (waiting_command(own) == SMP_SPLIT) acknowledge(own, NO_SPLIT);
}

}  // namespace

int send_thread_command(thread_state& sender, int target, thread_command code, int value) {
    thread_block& slot = pool.thread_blocks[target];
    refuse_splits_until(*sender.block, [&] { return slot.command_lock.try_lock(); });
    const std::lock_guard guard(slot.command_lock, std::adopt_lock);
    slot.reply = value;
    slot.ack.store(false, std::memory_order_relaxed);
    // The release store comes last, so a target that sees the command also sees its argument.
    slot.command.store(code, std::memory_order_release);
    refuse_splits_until(*sender.block, [&] { return slot.ack.load(std::memory_order_acquire); });
    return slot.reply;
}

void acknowledge(thread_block& own, int reply) {
    own.reply = reply;
    // The slot is emptied before ack is raised; after that the next sender may have filled it, and
    // its command would be wiped out.
    own.command.store(SMP_NONE, std::memory_order_relaxed);
    own.ack.store(true, std::memory_order_release);
}

bool post_thread_message(int target, message_type type, std::uint32_t value) {
    thread_block& receiver = pool.thread_blocks[target];
    const std::lock_guard guard(receiver.queue_lock);
    const int count = receiver.queue_count.load(std::memory_order_relaxed);
    if (count == QUEUE_SIZE) return false;
    receiver.queue[count] = {type, value};
    receiver.queue_count.store(count + 1, std::memory_order_relaxed);
    return true;
}

void post_to_all(thread_set targets, message_type type, std::uint32_t value) {
    for (const int target : threads_in(targets)) post_thread_message(target, type, value);
}

std::span<const thread_message> take_messages(thread_block& own,
                                              std::array<thread_message, QUEUE_SIZE>& buffer) {
    const std::lock_guard guard(own.queue_lock);
    const int count = own.queue_count.load(std::memory_order_relaxed);
    // Copying lets the owner handle the messages without holding queue_lock. The returned span is
    // valid only while the buffer lives.
    std::copy_n(own.queue.begin(), count, buffer.begin());
    own.queue_count.store(0, std::memory_order_relaxed);

    return std::span(buffer).first(count);
}

}  // namespace vantor
