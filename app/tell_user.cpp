#include "app/tell_user.h"

#include <cstdio>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr std::string_view programPrefix = "kestrova: ";

#ifdef _WIN32
// Whether standard error leads somewhere: a console, a file or a pipe.
bool standardErrorIsAttached() {
    const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

std::wstring wideFromUtf8(const std::string& text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}
#endif

} // namespace

void tellUser(std::string_view line) {
    std::string text(programPrefix);
    text += line;
    text += '\n';
#ifdef _WIN32
    if (!standardErrorIsAttached()) {
        OutputDebugStringW(wideFromUtf8(text).c_str());
        return;
    }
#endif
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}
