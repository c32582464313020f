// brallowick-totk.com, the console twin of the Windows program. The program itself,
// brallowick-totk.exe, is a windowed program: cmd.exe does not wait for it, its exit status is
// lost and it has no console to write to. For a typed "brallowick-totk", cmd.exe tries .COM
// before .EXE and runs this one, a console program, which starts brallowick-totk.exe beside it
// with the same arguments and this console's standard streams, waits for its answer, its window
// or its top-up to end, and ends with its exit status. Every answer to the command line is the
// program's, in the player's language: the twin has no Qt, and so no catalogues.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "app/console_text.h"
#include "controller/printable_text.h"
#include "shared/text_places.h"

namespace {

// The program beside this one: the same path, ending in .exe.
std::wstring program_beside() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t separator = path.find_last_of(L"\\/");
    if (dot != std::wstring::npos && (separator == std::wstring::npos || dot > separator)) {
        path.resize(dot);
    }
    return path + L".exe";
}

// The arguments exactly as this program received them: its command line after its own name,
// which ends at the closing quote when it is quoted and at the first blank otherwise.
std::wstring arguments_as_given() {
    const std::wstring line = GetCommandLineW();
    std::size_t end = 0;
    if (!line.empty() && line[0] == L'"') {
        end = line.find(L'"', 1);
        end = end == std::wstring::npos ? line.size() : end + 1;
    } else {
        end = line.find_first_of(L" \t");
        end = end == std::wstring::npos ? line.size() : end;
    }
    return line.substr(end);
}

// In English only, for want of catalogues; %1 is the program's path, %2 the system's reason.
constexpr std::string_view PROGRAM_NOT_STARTED = "brallowick-totk could not start %1: %2";

} // namespace

int main() {
    const std::wstring program = program_beside();
    std::wstring command = L"\"" + program + L"\"" + arguments_as_given();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        const std::string reason = std::system_category().message(static_cast<int>(GetLastError()));
        write_to_console(ConsoleStream::Error,
                         fill(PROGRAM_NOT_STARTED, {printable(utf8_text(program)), reason}) + "\n");
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
