// The reference for start-up and memory on Windows, started under Wine the way kestrova.exe is:
// a plain Win32 window of the drill window's client size that paints the texts of the drill's
// first frame with GDI in their faces, sizes and colours, the Kai face loaded from the file
// beside the program for this program alone, as the drill loads it.
#include "bench/first_frame_texts.h"

#include <windows.h>

#include <filesystem>
#include <string>

namespace {

constexpr const wchar_t* windowClass = L"KestrovaBareWindow";
constexpr const wchar_t* caption = L"Bare window";
constexpr const wchar_t* kaiFile = L"ukai.ttc";

std::filesystem::path programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), MAX_PATH);
    path.resize(length);
    return std::filesystem::path(path).parent_path();
}

const wchar_t* wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

void paintTexts(HDC context) {
    SetBkMode(context, TRANSPARENT);
    for (const bench::FirstFrameText& text : bench::firstFrameTexts) {
        const HFONT font = CreateFontW(-text.pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       DEFAULT_QUALITY, DEFAULT_PITCH, wide(text.face));
        const HGDIOBJ previous = SelectObject(context, font);
        SetTextColor(context, RGB(text.colour.red, text.colour.green, text.colour.blue));
        const std::wstring line(wide(text.text));
        TextOutW(context, text.left, text.top, line.c_str(), static_cast<int>(line.size()));
        SelectObject(context, previous);
        DeleteObject(font);
    }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC context = BeginPaint(window, &paint);
        paintTexts(context);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    const std::wstring kai = (programFolder() / kaiFile).wstring();
    AddFontResourceExW(kai.c_str(), FR_PRIVATE, nullptr);

    WNDCLASSW type{};
    type.lpfnWndProc = windowProcedure;
    type.hInstance = instance;
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    type.lpszClassName = windowClass;
    RegisterClassW(&type);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, bench::referenceWidth, bench::referenceHeight};
    AdjustWindowRect(&frame, style, FALSE);
    const HWND window = CreateWindowW(windowClass, caption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                      frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                      nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    RemoveFontResourceExW(kai.c_str(), FR_PRIVATE, nullptr);
    return 0;
}
