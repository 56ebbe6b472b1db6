#include "app/windows_console.h"

#include "app/windows_utf8.h"

#include <windows.h>

#include <cstdlib>

namespace {

// A program of the GUI subsystem gets no console of its own.
HANDLE outputHandle(DWORD stream) {
    const HANDLE given = GetStdHandle(stream);
    if (given && given != INVALID_HANDLE_VALUE)
        return given;
    static const bool attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (!attached)
        return nullptr;
    return CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, 0, nullptr);
}

void writeTo(DWORD stream, std::string_view text) {
    if (text.empty())
        return;
    const HANDLE output = outputHandle(stream);
    if (!output || output == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        const std::wstring wide = fromUtf8(text);
        WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else {
        WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }
}

} // namespace

std::vector<std::string> commandLineArguments() {
    std::vector<std::string> utf8;
    for (int i = 1; __wargv && i < __argc; ++i)
        utf8.push_back(toUtf8(__wargv[i]));
    return utf8;
}

void writeStandardOutput(std::string_view text) {
    writeTo(STD_OUTPUT_HANDLE, text);
}

void writeStandardError(std::string_view text) {
    writeTo(STD_ERROR_HANDLE, text);
}
