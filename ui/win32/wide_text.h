#pragma once

#include <string>
#include <string_view>

namespace win32ui {

// Windows' wide characters are UTF-16 code units, as the model's text is.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring toWide(std::u16string_view text) {
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

} // namespace win32ui
