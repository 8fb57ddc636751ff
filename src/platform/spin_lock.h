// Busy-waiting: the only way in which the engine's threads wait for each other.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/platform.h"
#include "platform/processor.h"

namespace vantor {

// One turn of a busy-wait. It yields now and then, because the thread that we wait for may need our core.
class spinner {
public:
    void spin() {
        if (++turns % TURNS_PER_YIELD == 0)
            yield_processor();
        else
            pause_processor();
    }

private:
    static constexpr unsigned TURNS_PER_YIELD = 128;
    unsigned turns = 0;
};

// A test-and-test-and-set lock, for use with std::lock_guard.
class spin_lock {
public:
    bool try_lock() {
        return word.load(std::memory_order_relaxed) == 0 && word.exchange(1, std::memory_order_acquire) == 0;
    }

    void lock() {
        for (spinner wait; !try_lock();) wait.spin();
    }

    void unlock() { word.store(0, std::memory_order_release); }

private:
    std::atomic<std::uint32_t> word{0};
};

}  // namespace vantor
