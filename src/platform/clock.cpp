/*
 * Counts milliseconds from a moment taken during static initialization and adds one, so the first
 * millisecond reads 1.
 */
#include "platform/clock.h"

#include <chrono>

namespace vantor {
namespace {

const auto process_start = std::chrono::steady_clock::now();

}  // namespace

milliseconds clock_ms() {
    const auto elapsed = std::chrono::steady_clock::now() - process_start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() + 1;
}

}  // namespace vantor
