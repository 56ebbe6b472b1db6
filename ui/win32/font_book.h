#pragma once

#include "ui/font.h"

#include <windows.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace win32ui {

// A GDI font the model's font is drawn and measured with, at one pixel height.
struct MatchedFont {
    HFONT font = nullptr;
    // Line height: em height plus internal leading.
    int lineHeight = 0;
    // The face has no tick and cross at "ü" and "û": captions draw U+2714 and U+2718 instead.
    bool substitutesTickAndCross = false;
};

// The GDI fonts of the window, made once for each face, character set and pixel height.
//
// Windows and Wine hand out a substitute for a face they lack without saying so, so a face is
// taken only where enumerating the installed faces of that name finds it, else its substitutes
// are tried in order; a face that is not installed at all falls back to one that is, so every label
// paints. Where the Kai face ("標楷體", "DFKai-SB") is missing, the Kai face shipped beside the
// program is loaded for this program alone. The symbol face of the tick and the cross is replaced
// by ordinary characters from a face that has them where it is missing.
class FontBook {
public:
    // The shipped Kai face is looked for in that folder.
    explicit FontBook(std::filesystem::path programFolder);
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // The font at its pixel height.
    const MatchedFont& fontFor(const ui::Font& font);

    // A device context for measuring text, with no window behind it.
    HDC measuringContext() const { return measuring_; }

private:
    struct Face {
        std::wstring name;
        BYTE charset = DEFAULT_CHARSET;
        bool substitutesTickAndCross = false;
    };

    Face resolve(const ui::Font& font);
    const Face& cachedFace(const ui::Font& font);
    std::wstring firstInstalled(std::initializer_list<std::wstring_view> candidates) const;
    std::wstring firstInstalled(const std::vector<std::u16string>& candidates) const;
    std::wstring kaiFace();
    std::wstring tickAndCrossFace();
    struct Installed {
        bool any = false;
        bool withSymbolCharset = false;
    };
    // Enumerates the faces of that name alone, once: a whole enumeration takes a while where
    // the system has many faces.
    const Installed& installed(std::wstring_view face) const;
    bool isInstalled(std::wstring_view face) const { return installed(face).any; }
    bool hasSymbolCharset(std::wstring_view face) const {
        return installed(face).withSymbolCharset;
    }
    bool hasGlyphs(const std::wstring& face, std::wstring_view characters);
    std::wstring anyKaiFace() const;
    void loadShippedKaiFace();

    std::filesystem::path programFolder_;
    HDC measuring_;
    // What was found of each face looked for, by its name in lower case.
    mutable std::map<std::wstring, Installed> installed_;
    std::filesystem::path loadedFontFile_;
    bool kaiLooked_ = false;
    std::wstring kai_;
    std::unordered_map<std::u16string, Face> faces_;
    std::unordered_map<std::u16string, MatchedFont> fonts_;
};

// What is drawn for one line of a caption in the matched font.
std::wstring displayedText(const MatchedFont& font, std::u16string_view line);

} // namespace win32ui
