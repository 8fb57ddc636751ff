// The platform layer for Linux and other POSIX systems.
#include <dlfcn.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <bit>
#include <cerrno>

#include "platform/platform.h"

namespace vantor {

bool standard_input_ready() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // The zero timeout makes poll return at once. A closed pipe sets POLLHUP unasked, so the end
    // of the input counts as ready too.
    return poll(&input, 1, 0) > 0;
}

std::size_t read_standard_input(std::span<char> buffer) {
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        // A signal or an empty non-blocking descriptor leads to another try. Every other error is
        // reported as the end of the input.
        if (errno != EINTR && errno != EAGAIN) return 0;
        // The parent may have handed us a non-blocking descriptor.
        pollfd input{STDIN_FILENO, POLLIN, 0};
        // Waits without limit, so that the retries do not burn processor time.
        poll(&input, 1, -1);
    }
}

bool seek_file(std::FILE* file, std::int64_t offset) { return fseeko(file, offset, SEEK_SET) == 0; }

// fflush must come first: fsync only sees what has left the stdio buffer.
bool flush_to_disk(std::FILE* file) { return std::fflush(file) == 0 && fsync(fileno(file)) == 0; }

void library_unloader::operator()(void* library) const { dlclose(library); }

shared_library load_library(const std::string& file_name) {
    // dlopen searches the system's folders for any name without a slash.
    const std::string path = file_name.find('/') == std::string::npos ? "./" + file_name : file_name;
    // RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call. A
    // null result gives an empty handle, whose unloader never runs.
    return shared_library(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

entry_point find_entry_point(const shared_library& library, const char* name) {
    return reinterpret_cast<entry_point>(dlsym(library.get(), name));
}

thread_handle start_thread(thread_task& task) {
    const auto run = [](void* argument) -> void* {
        const auto* started = static_cast<thread_task*>(argument);
        started->routine(started->argument);
        return nullptr;
    };
    pthread_t thread{};
    return pthread_create(&thread, nullptr, run, &task) == 0 ? std::bit_cast<thread_handle>(thread) : 0;
}

void join_thread(thread_handle thread) { pthread_join(std::bit_cast<pthread_t>(thread), nullptr); }

void yield_processor() { sched_yield(); }

}  // namespace vantor
