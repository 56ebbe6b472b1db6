#pragma once

#include <string>
#include <string_view>
#include <vector>

// The faces the window asks for by name, and the characters it draws in its symbol face. A
// runtime draws each face where it is installed and looks for its substitutes where it is not.
namespace faces {

inline const std::u16string kai = u"標楷體";
inline const std::u16string arial = u"Arial";
inline const std::u16string wingdings = u"Wingdings";
inline const std::u16string msSansSerif = u"MS Sans Serif";

// The face drawn where neither a face nor any of its substitutes is installed, and the face of
// the tick and the cross where the symbol face is missing.
inline const std::u16string sans = u"DejaVu Sans";

// The face asked for, then its substitutes, in the order to look for them. Face names compare
// without regard to ASCII case.
std::vector<std::u16string> withSubstitutes(std::u16string_view face);
bool sameFace(std::u16string_view a, std::u16string_view b);

// The captions that the symbol face draws as a tick and a cross ("ü", "û"), and the characters
// drawn for them in an ordinary face where the symbol face is missing (HEAVY CHECK MARK, HEAVY
// BALLOT X).
inline constexpr char16_t tick = u'\u00FC';
inline constexpr char16_t cross = u'\u00FB';
inline constexpr char16_t tickInOrdinaryFace = u'\u2714';
inline constexpr char16_t crossInOrdinaryFace = u'\u2718';

} // namespace faces
