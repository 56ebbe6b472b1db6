#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

// The fonts a machine could have, made real for this process by rebuilding fontconfig's set of
// fonts from the installed ones: the faces a setting lacks are rejected as if not installed.
enum class MachineFonts {
    noChineseFace, // every face that writes Chinese, Japanese or Korean is gone, Kai faces included
    oneLatinFace,  // Liberation Sans only: no Chinese face, no DejaVu Sans for the tick and cross
    noFaceAtAll,
};

std::optional<MachineFonts> machineFontsNamed(std::string_view name);
const char* nameOf(MachineFonts fonts);

// Rebuilds fontconfig's current configuration for the setting; call before the QApplication is
// made. False when fontconfig refused.
bool installMachineFonts(MachineFonts fonts);

// The families of every face fontconfig now offers.
std::set<std::string> installedFamilies();
