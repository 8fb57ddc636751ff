// What the engine needs from the operating system. posix.cpp and windows.cpp each fulfil this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace vantor {

// True when read_standard_input would return without waiting: there are bytes, or the input has ended.
bool standard_input_ready();

// Waits for at least one byte and returns how many were read; 0 is the end of the input.
std::size_t read_standard_input(std::span<char> buffer);

// Positions a file with a 64-bit offset, on 32-bit systems too.
bool seek_file(std::FILE* file, std::int64_t offset);

// Returns once everything written to the file has reached the disk.
bool flush_to_disk(std::FILE* file);

struct library_unloader {
    void operator()(void* library) const;
};
using shared_library = std::unique_ptr<void, library_unloader>;
using entry_point = void (*)();

// Loads exactly the file named, never a library of that name from the system's search path.
shared_library load_library(const std::string& file_name);
entry_point find_entry_point(const shared_library& library, const char* name);

using thread_handle = std::uintptr_t;

// The routine and its argument. It must outlive the thread that runs it.
struct thread_task {
    void (*routine)(int);
    int argument;
};

// Returns 0 when the system refuses another thread.
thread_handle start_thread(thread_task& task);
void join_thread(thread_handle thread);
void yield_processor();

}  // namespace vantor
