/*
 * Drives the engine's main loop with fuzzer input and stands in for the platform functions and C
 * library calls that it makes. For each input the engine and its folder are reset, then fuzz()
 * takes over and may hand lines to run_lines(). A run ends by exception: run_over is thrown when
 * the calls are used up, when no input is left, or when exit() is called. The flag engine_running
 * decides whether the call limit, the allocation limit and the turning of exit() into an exception
 * apply, so set-up code is not bound by them.
 */
#include "sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board/tables.h"
#include "eval/params.h"
#include "frontend/command_tables.h"
#include "frontend/main_loop.h"
#include "games/book.h"
#include "games/pgn.h"
#include "io/input.h"
#include "platform/platform.h"
#include "search/game.h"
#include "search/hash.h"
#include "search/root_state.h"
#include "search/time_control.h"

namespace fs = std::filesystem;

namespace vantor {
namespace {

// Thrown through the engine where it would have ended, or gone on for too long.
struct run_over {};

constexpr int MAX_PLATFORM_CALLS = 400;
constexpr std::size_t MAX_TABLE_BYTES = 1 << 20;

std::string_view unread_input;
int platform_calls = 0;
bool engine_running = false;

// Every search and every pass of the main loop comes through here, and a search is made to come back soon.
int count_platform_call() {
    main_thread.stats.poll_countdown = 10;
    // The count moves only during a run, so resetting the engine cannot throw. Call 400 still
    // returns and call 401 ends the run.
    if (engine_running && ++platform_calls > MAX_PLATFORM_CALLS) throw run_over{};
    return platform_calls;
}

struct temporary_folder {
    fs::path path;

    temporary_folder() {
        // mkdtemp writes the final name over the X's, so it needs a writable string. The canonical
        // path matters later: __wrap_fopen64 compares it with resolved paths, and a symbolic link
        // in it would make them differ.
        std::string name = fs::temp_directory_path() / "vantor-fuzz-XXXXXX";
        path = fs::canonical(mkdtemp(name.data()));
        fs::current_path(path);
    }
    ~temporary_folder() { fs::remove_all(path); }
};

const fs::path& folder() {
    static const temporary_folder the_folder;
    return the_folder.path;
}

void restart_engine() {
    // The comma operator runs init_tables() before the parameters are copied. Being static, this
    // happens once, at the first restart, so later restarts put back the same values even if a run
    // has changed them.
    static const eval_param_set default_params = (init_tables(), eval_params);
    for (const auto& file : fs::directory_iterator(folder())) fs::remove(file);
    eval_params = default_params;
    settings = {};
    orders = {};
    clocks = {};
    root.ponder_move = NO_MOVE;
    pending_line.clear();
    set_input_file(std::nullopt);
    book_close();
    pgn_open("");
    main_thread.sizes = {.qsearch = 16, .eval = 16, .pawn = 16};
    alloc_main_hash(main_thread, 16);
    renew_thread_tables(main_thread);
    clear_hash_and_history(main_thread);
    install_command_tables(command_table_for);
    set_board();
}

}  // namespace

void run_lines(std::string_view lines) {
    unread_input = lines;
    platform_calls = 0;
    engine_running = true;
    try {
        for (;;) {
            count_platform_call();
            main_loop_pass();
        }
    } catch (const run_over&) {
        engine_running = false;
    }
}

void write_file(const std::string& name, std::string_view content) {
    std::ofstream(name, std::ios::binary) << content;
}

// Time is made of platform calls: each one counted adds 10 ms, and reading the clock is itself
// such a call. run_lines() makes the first call, so a read straight after it is the second and
// gives 21.
milliseconds clock_ms() { return 1 + 10 * count_platform_call(); }

// Lines trickle in, so that searches get going in between.
bool standard_input_ready() { return count_platform_call() % 64 == 0; }

// One line at a time, and never the end of the input: the engine's reader lives on into the next run.
std::size_t read_standard_input(std::span<char> buffer) {
    if (unread_input.empty()) throw run_over{};
    // Takes the text up to a newline or a NUL, or all that is left if neither occurs, and keeps
    // one place in the buffer for the newline added below. From "go\nquit" the first read gives
    // "go\n" and leaves "quit".
    const std::size_t length =
        std::min({unread_input.find_first_of({"\n\0", 2}), unread_input.size(), buffer.size() - 1});
    unread_input.copy(buffer.data(), length);
    // The extra one drops the delimiter. The minimum covers a last line that has none.
    unread_input.remove_prefix(std::min(length + 1, unread_input.size()));
    buffer[length] = '\n';
    return length + 1;
}

bool seek_file(std::FILE* file, std::int64_t offset) { return fseeko(file, offset, SEEK_SET) == 0; }
bool flush_to_disk(std::FILE* file) { return std::fflush(file) == 0; }
void library_unloader::operator()(void*) const {}
shared_library load_library(const std::string&) { return nullptr; }
entry_point find_entry_point(const shared_library&, const char*) { return nullptr; }
void yield_processor() {}

}  // namespace vantor

extern "C" {

// With the GNU linker's --wrap option, calls to a wrapped function go to its __wrap_ version, and
// the __real_ name reaches the library's own.
[[noreturn]] void __real_exit(int status);
std::FILE* __real_fopen64(const char* name, const char* mode);
void* __real_calloc(std::size_t count, std::size_t size);

int __wrap_system(const char*) { return 0; }

void __wrap_exit(int status) {
    if (vantor::engine_running) throw vantor::run_over{};
    __real_exit(status);
}

std::FILE* __wrap_fopen64(const char* name, const char* mode) {
    std::error_code error;
    // Resolving the name first takes care of "..", links and absolute names, and works for files
    // that do not exist yet. The file must lie directly in the folder, not in a subfolder. On an
    // error the resolved path is empty, so the open is refused.
    const bool inside =
        fs::weakly_canonical(vantor::folder() / name, error).parent_path() == vantor::folder();
    return inside ? __real_fopen64(name, mode) : nullptr;
}

void* __wrap_calloc(std::size_t count, std::size_t size) {
    // A run sees a failed allocation for requests above 1048576 bytes; a request of exactly that
    // size goes through.
    return vantor::engine_running && count * size > vantor::MAX_TABLE_BYTES ? nullptr
                                                                            : __real_calloc(count, size);
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantor::restart_engine();
    vantor::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
}
