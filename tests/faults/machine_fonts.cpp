#include "tests/faults/machine_fonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <string>

namespace {

struct Setting {
    MachineFonts fonts;
    const char* name;
    // <selectfont> rules of a fontconfig configuration.
    const char* rules;
};

const std::array<Setting, 3> settings{{
    {MachineFonts::noChineseFace, "no-chinese-face",
     R"(<rejectfont>
          <pattern><patelt name="lang"><string>zh-tw</string></patelt></pattern>
          <pattern><patelt name="lang"><string>zh-cn</string></patelt></pattern>
          <pattern><patelt name="lang"><string>zh-hk</string></patelt></pattern>
          <pattern><patelt name="lang"><string>ja</string></patelt></pattern>
          <pattern><patelt name="lang"><string>ko</string></patelt></pattern>
        </rejectfont>)"},
    {MachineFonts::oneLatinFace, "one-latin-face",
     R"(<acceptfont>
          <pattern><patelt name="family"><string>Liberation Sans</string></patelt></pattern>
        </acceptfont>
        <rejectfont><pattern/></rejectfont>)"},
    {MachineFonts::noFaceAtAll, "no-face-at-all", R"(<rejectfont><pattern/></rejectfont>)"},
}};

const Setting* find(MachineFonts fonts) {
    for (const Setting& setting : settings)
        if (setting.fonts == fonts)
            return &setting;
    return nullptr;
}

} // namespace

std::optional<MachineFonts> machineFontsNamed(std::string_view name) {
    for (const Setting& setting : settings)
        if (name == setting.name)
            return setting.fonts;
    return std::nullopt;
}

const char* nameOf(MachineFonts fonts) {
    return find(fonts)->name;
}

bool installMachineFonts(MachineFonts fonts) {
    // The machine's own configuration (its font directories and aliases), then the rules.
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return false;
    const std::string rules =
        std::string("<fontconfig><selectfont>") + find(fonts)->rules + "</selectfont></fontconfig>";
    const bool installed = FcConfigParseAndLoadFromMemory(
                               config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) &&
                           FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return installed;
}

std::set<std::string> installedFamilies() {
    std::set<std::string> families;
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n)
            families.insert(reinterpret_cast<const char*>(family));
    }
    return families;
}
