/*
 * Turns the model's fonts into GDI fonts in two cached stages. cachedFace resolves the requested
 * face and character set to a face actually found installed by enumeration, with substitutes, Kai
 * and sans-serif fallbacks. fontFor then adds the pixel height, creates the HFONT and measures its
 * line height on the shared measuring context. Installation checks are remembered per lower-cased
 * name, and loading the shipped Kai file clears them so the newly added face is seen. The
 * destructor releases every created font, the measuring context and any privately loaded font
 * file.
 */
#include "ui/win32/font_book.h"

#include "base/faces.h"
#include "ui/win32/wide_text.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <vector>

namespace win32ui {

namespace {

constexpr std::wstring_view shippedKaiFace = L"AR PL UKai TW";
constexpr std::wstring_view shippedKaiFile = L"ukai.ttc";
std::wstring sansFace() {
    return toWide(faces::sans);
}

std::wstring lowered(std::wstring_view face) {
    std::wstring lower(face);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return lower;
}

int CALLBACK noteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM into) {
    // The LPARAM carries the vector that enumerated() passes; returning nonzero keeps the
    // enumeration going.
    auto& faces = *reinterpret_cast<std::vector<LOGFONTW>*>(into);
    faces.push_back(*font);
    return 1;
}

// The installed faces of that name, one for each character set; of every name when it is empty.
std::vector<LOGFONTW> enumerated(HDC context, std::wstring_view name) {
    std::vector<LOGFONTW> faces;
    LOGFONTW request{};
    request.lfCharSet = DEFAULT_CHARSET;
    // The name is cut to LF_FACESIZE - 1 characters so the zeroed last slot stays the terminator;
    // an empty name leaves the face name empty.
    name.substr(0, LF_FACESIZE - 1).copy(request.lfFaceName, LF_FACESIZE - 1);
    EnumFontFamiliesExW(context, &request, noteFace, reinterpret_cast<LPARAM>(&faces), 0);
    return faces;
}

// The face and the charset are separated by a NUL, so a face's last character cannot run into the
// charset; fontFor appends the height as one more unit.
std::u16string keyOf(const ui::Font& font) {
    std::u16string key = font.face;
    key += u'\0';
    key += static_cast<char16_t>(font.charset);
    return key;
}

} // namespace

FontBook::FontBook(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder)), measuring_(CreateCompatibleDC(nullptr)) {}

FontBook::~FontBook() {
    for (auto& [key, matched] : fonts_)
        DeleteObject(matched.font);
    if (measuring_)
        DeleteDC(measuring_);
    if (!loadedFontFile_.empty())
        RemoveFontResourceExW(loadedFontFile_.c_str(), FR_PRIVATE, nullptr);
}

const FontBook::Installed& FontBook::installed(std::wstring_view face) const {
    // Lookups ignore case: "Arial" and "ARIAL" share one entry and one enumeration.
    std::wstring name = lowered(face);
    if (const auto found = installed_.find(name); found != installed_.end())
        return found->second;
    Installed found;
    for (const LOGFONTW& font : enumerated(measuring_, face)) {
        // Only entries whose own name matches, ignoring case, count as the face being installed.
        if (lowered(font.lfFaceName) != name)
            continue;
        found.any = true;
        // One name is enumerated once per character set, and any SYMBOL_CHARSET entry among them
        // sets the flag.
        found.withSymbolCharset = found.withSymbolCharset || font.lfCharSet == SYMBOL_CHARSET;
    }
    // A face that is not found is remembered too, so it is enumerated only once.
    return installed_.emplace(std::move(name), found).first->second;
}

std::wstring FontBook::firstInstalled(std::initializer_list<std::wstring_view> candidates) const {
    for (std::wstring_view candidate : candidates)
        if (isInstalled(candidate))
            return std::wstring(candidate);
    return {};
}

std::wstring FontBook::firstInstalled(const std::vector<std::u16string>& candidates) const {
    for (const std::u16string& candidate : candidates)
        if (std::wstring face = toWide(candidate); isInstalled(face))
            return face;
    return {};
}

void FontBook::loadShippedKaiFace() {
    const std::filesystem::path file = programFolder_ / shippedKaiFile;
    // FR_PRIVATE makes the face visible to this process alone. A zero result means nothing was
    // added, which is only logged; the Kai search then falls through to anyKaiFace.
    if (AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr) == 0) {
        std::fprintf(stderr, "kestrova: the Kai face %ls could not be loaded from %ls\n",
                     std::wstring(shippedKaiFace).c_str(), file.c_str());
        return;
    }
    loadedFontFile_ = file;
    // Answers remembered before the load would still say the new face is missing.
    installed_.clear();
}

// The first by name of the installed faces that call themselves Kai, in lower case; empty when
// there is none.
std::wstring FontBook::anyKaiFace() const {
    std::wstring first;
    for (const LOGFONTW& font : enumerated(measuring_, {})) {
        std::wstring name = lowered(font.lfFaceName);
        // A name containing "kai" or the Chinese 楷 counts; the smallest lower-cased name wins, so
        // the choice does not depend on enumeration order.
        if ((name.find(L"kai") != name.npos || name.find(L'楷') != name.npos) &&
            (first.empty() || name < first))
            first = std::move(name);
    }
    return first;
}

// The Traditional Chinese Kai face: the system's, else the one shipped beside the program, else
// any installed face that calls itself Kai.
std::wstring FontBook::kaiFace() {
    // kaiLooked_ makes the whole search run once, even a failed one: an empty kai_ then stays
    // empty.
    if (kaiLooked_)
        return kai_;
    kaiLooked_ = true;
    kai_ = firstInstalled({toWide(faces::kai), L"DFKai-SB"});
    if (kai_.empty()) {
        loadShippedKaiFace();
        kai_ = firstInstalled({shippedKaiFace, L"AR PL UKai HK"});
    }
    if (kai_.empty())
        kai_ = anyKaiFace();
    return kai_;
}

bool FontBook::hasGlyphs(const std::wstring& face, std::wstring_view characters) {
    LOGFONTW request{};
    // Any height would do: only whether the glyphs exist is checked.
    request.lfHeight = -16;
    request.lfCharSet = DEFAULT_CHARSET;
    face.copy(request.lfFaceName, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&request);
    if (!font)
        return false;
    const HGDIOBJ before = SelectObject(measuring_, font);
    std::vector<WORD> glyphs(characters.size());
    // GGI_MARK_NONEXISTING_GLYPHS makes a missing character come back as 0xFFFF instead of the
    // default glyph's index.
    const DWORD got =
        GetGlyphIndicesW(measuring_, characters.data(), static_cast<int>(characters.size()),
                         glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(measuring_, before);
    DeleteObject(font);
    // A failed call returns GDI_ERROR, which never equals the character count, so it also yields
    // false.
    return got == characters.size() &&
           std::none_of(glyphs.begin(), glyphs.end(), [](WORD g) { return g == 0xFFFF; });
}

// A face that draws the tick and the cross as characters.
std::wstring FontBook::tickAndCrossFace() {
    const std::wstring marks{static_cast<wchar_t>(faces::tickInOrdinaryFace),
                             static_cast<wchar_t>(faces::crossInOrdinaryFace)};
    const std::wstring sans = sansFace();
    for (const std::wstring_view candidate :
         {std::wstring_view(L"Segoe UI Symbol"), std::wstring_view(sans)})
        if (std::wstring face(candidate); isInstalled(face) && hasGlyphs(face, marks))
            return face;
    // With neither candidate passing, the sans-serif face is returned anyway.
    return sans;
}

// The face drawn for a requested one: the face or a substitute, else a Kai face for Chinese
// text, else the sans-serif face, else whatever GDI draws with.
FontBook::Face FontBook::resolve(const ui::Font& font) {
    // The symbol face is used only when it is installed with the symbol charset; otherwise the
    // flag tells displayedText to swap in ordinary tick and cross characters.
    if (faces::sameFace(font.face, faces::wingdings)) {
        const std::wstring symbols = toWide(faces::wingdings);
        if (isInstalled(symbols) && hasSymbolCharset(symbols))
            return {symbols, SYMBOL_CHARSET, false};
        return {tickAndCrossFace(), DEFAULT_CHARSET, true};
    }
    const bool wantsKai = faces::sameFace(font.face, faces::kai);
    std::wstring face;
    if (wantsKai)
        face = kaiFace();
    else
        face = firstInstalled(faces::withSubstitutes(font.face));
    // A Big5 request whose face and substitutes are all missing gets the Kai face; kaiFace returns
    // its remembered result on a second call.
    if (face.empty() && (wantsKai || font.charset == ui::Charset::chineseBig5))
        face = kaiFace();
    // Still empty when no sans-serif face is installed: the face name stays blank and GDI picks
    // its own.
    if (face.empty())
        face = firstInstalled({sansFace()});
    return {face, DEFAULT_CHARSET, false};
}

const FontBook::Face& FontBook::cachedFace(const ui::Font& font) {
    std::u16string key = keyOf(font);
    if (const auto found = faces_.find(key); found != faces_.end())
        return found->second;
    // Keyed by face and charset alone, so one resolution serves every height.
    return faces_.emplace(std::move(key), resolve(font)).first->second;
}

const MatchedFont& FontBook::fontFor(const ui::Font& font) {
    std::u16string key = keyOf(font);
    // Heights are clamped into one UTF-16 unit: 70000 and 65535 share a key, and any negative
    // height shares key 0.
    key += static_cast<char16_t>(std::clamp(font.pixelHeight, 0, 0xFFFF));
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;

    const Face& face = cachedFace(font);
    LOGFONTW request{};
    // A negative height asks for the em height, without the internal leading.
    request.lfHeight = -std::max(font.pixelHeight, 1);
    request.lfWeight = FW_NORMAL;
    request.lfCharSet = face.charset;
    request.lfOutPrecision = OUT_DEFAULT_PRECIS;
    request.lfQuality = ANTIALIASED_QUALITY;
    face.name.copy(request.lfFaceName, LF_FACESIZE - 1);
    MatchedFont matched;
    matched.font = CreateFontIndirectW(&request);
    matched.substitutesTickAndCross = face.substitutesTickAndCross;
    TEXTMETRICW metrics{};
    // Measured on the window-less context, so the line height is known before any paint.
    const HGDIOBJ before = SelectObject(measuring_, matched.font);
    GetTextMetricsW(measuring_, &metrics);
    SelectObject(measuring_, before);
    // tmHeight is ascent plus descent: an em of 16 with 3 of internal leading gives 19.
    matched.lineHeight = metrics.tmHeight;
    return fonts_.emplace(std::move(key), matched).first->second;
}

std::wstring displayedText(const MatchedFont& font, std::u16string_view line) {
    std::wstring text = toWide(line);
    // Only faces that resolve() flagged get the replacement; all other text converts unchanged.
    if (!font.substitutesTickAndCross)
        return text;
    for (wchar_t& c : text) {
        if (c == faces::tick)
            c = faces::tickInOrdinaryFace;
        else if (c == faces::cross)
            c = faces::crossInOrdinaryFace;
    }
    return text;
}

} // namespace win32ui
