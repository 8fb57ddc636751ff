// Large zero-filled tables whose allocation may fail.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/processor.h"

namespace vantor {

// An array of all-zero elements that starts on a cache line. Pages are only taken when first touched.
template <typename T>
class zeroed_array {
    static_assert(std::is_trivially_destructible_v<T>);

public:
    // Drops the old elements first, so that the two never need memory together. False leaves the array empty.
    [[nodiscard]] bool allocate(std::uint64_t new_count) {
        storage.reset();
        base = nullptr;
        count = 0;
        if (new_count > MAX_BYTES / sizeof(T)) return false;
        const std::size_t bytes = static_cast<std::size_t>(new_count) * sizeof(T);
        std::size_t room = bytes + CACHE_LINE;
        storage.reset(std::calloc(room, 1));
        if (!storage) return false;
        void* start = storage.get();
        base = static_cast<T*>(std::align(CACHE_LINE, bytes, start, room));
        count = static_cast<std::size_t>(new_count);
        return true;
    }

    std::size_t size() const { return count; }
    T& operator[](std::size_t index) const { return base[index]; }
    T* begin() const { return base; }
    T* end() const { return base + count; }

    // The element that a hash key selects.
    T& slot(std::uint64_t key) const { return base[key % count]; }

private:
    static constexpr std::size_t MAX_BYTES = std::numeric_limits<std::ptrdiff_t>::max() - CACHE_LINE;

    struct freer {
        void operator()(void* memory) const { std::free(memory); }
    };

    std::unique_ptr<void, freer> storage;
    T* base = nullptr;
    std::size_t count = 0;
};

}  // namespace vantor
