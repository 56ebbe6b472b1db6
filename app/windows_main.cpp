// The program's entry on Windows: the command line first, then the drill's one window on the
// Win32 runtime (or the progress window, for --progress, or the characters drill's window, for
// --characters), until the window closes; the drill is kept in the history.
#include "app/command_line.h"
#include "app/drill_program.h"
#include "app/history_export.h"
#include "app/progress_program.h"
#include "ui/win32/win32_runtime.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string toUtf8(std::wstring_view text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(size, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring fromUtf8(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The arguments after the program's name, in UTF-8, as the C runtime split the wide command
// line (the shell's CommandLineToArgvW would load the shell's library before the window).
std::vector<std::string> arguments() {
    std::vector<std::string> utf8;
    for (int i = 1; __wargv && i < __argc; ++i)
        utf8.push_back(toUtf8(__wargv[i]));
    return utf8;
}

// Where the text of standard output or error goes: the handle the program was given (a pipe, a
// file) where it has one, else the console of the program that started it, where that has one.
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

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const command_line::Request request =
        command_line::read(arguments(), command_line::Offer::drillAndHistory);
    if (const auto& answer = request.answer) {
        writeTo(STD_OUTPUT_HANDLE, answer->standardOutput);
        writeTo(STD_ERROR_HANDLE, answer->standardError);
        return answer->exitStatus;
    }
    if (request.exportFile)
        return exportHistory(*request.exportFile, request.historyFile);
    if (request.progress)
        return runProgressWindow();
    win32ui::Win32Runtime runtime;
    return runDrillProgram(runtime,
                           {.show = [&runtime](ui::Form& form) { runtime.show(form); },
                            .afterFirstFrame =
                                [&runtime](std::function<void()> action) {
                                    runtime.afterFirstFrame(std::move(action));
                                },
                            .runUntilClosed = [&runtime] { return runtime.run(); }},
                           request);
}
