// Runs a Windows program with its input coming through a Windows pipe, as an interface would. Under Wine a
// program cannot peek into the Unix pipe that the tests give it.
#include <windows.h>

namespace {

DWORD WINAPI relay_input(void* pipe) {
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &count, nullptr) && count > 0)
        WriteFile(pipe, buffer, count, &count, nullptr);
    CloseHandle(pipe);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    if (argc != 2 || !CreatePipe(&read_end, &write_end, nullptr, 0)) return 2;
    SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = read_end;
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(argv[1], nullptr, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child))
        return 2;

    CreateThread(nullptr, 0, relay_input, write_end, 0, nullptr);
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 2;
    GetExitCodeProcess(child.hProcess, &status);
    return static_cast<int>(status);
}
