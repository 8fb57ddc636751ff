// The platform layer for Windows.
#include <io.h>
#include <process.h>
#include <windows.h>

#include <array>

#include "platform/platform.h"

namespace vantor {
namespace {

struct standard_input {
    HANDLE handle;
    bool is_console;
};

// On a console only key presses may count as input, so other events are switched off and dropped.
standard_input open_standard_input() {
    HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode)) return {handle, false};
    SetConsoleMode(handle, mode & ~DWORD{ENABLE_WINDOW_INPUT | ENABLE_MOUSE_INPUT});
    FlushConsoleInputBuffer(handle);
    return {handle, true};
}

unsigned __stdcall run_task(void* argument) {
    const auto* task = static_cast<thread_task*>(argument);
    task->routine(task->argument);
    return 0;
}

}  // namespace

bool standard_input_ready() {
    static const standard_input input = open_standard_input();
    DWORD count = 0;
    // A console still holds one event after a line: the release of the Enter key.
    if (input.is_console) return GetNumberOfConsoleInputEvents(input.handle, &count) && count > 1;
    return !PeekNamedPipe(input.handle, nullptr, 0, nullptr, &count, nullptr) || count > 0;
}

std::size_t read_standard_input(std::span<char> buffer) {
    DWORD count = 0;
    const auto size = static_cast<DWORD>(buffer.size());
    return ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer.data(), size, &count, nullptr) ? count : 0;
}

bool seek_file(std::FILE* file, std::int64_t offset) { return _fseeki64(file, offset, SEEK_SET) == 0; }

bool flush_to_disk(std::FILE* file) { return std::fflush(file) == 0 && _commit(_fileno(file)) == 0; }

void library_unloader::operator()(void* library) const { FreeLibrary(static_cast<HMODULE>(library)); }

shared_library load_library(const std::string& file_name) {
    // LoadLibraryA searches the system's folders for any relative path.
    std::array<char, MAX_PATH> path{};
    const DWORD length = GetFullPathNameA(file_name.c_str(), MAX_PATH, path.data(), nullptr);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return shared_library(LoadLibraryA(path.data()));
}

entry_point find_entry_point(const shared_library& library, const char* name) {
    return reinterpret_cast<entry_point>(GetProcAddress(static_cast<HMODULE>(library.get()), name));
}

thread_handle start_thread(thread_task& task) {
    return _beginthreadex(nullptr, 0, run_task, &task, 0, nullptr);
}

void join_thread(thread_handle thread) {
    auto* handle = reinterpret_cast<HANDLE>(thread);
    WaitForSingleObject(handle, INFINITE);
    CloseHandle(handle);
}

void yield_processor() { SwitchToThread(); }

}  // namespace vantor
