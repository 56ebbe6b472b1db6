// Runs the missing-faces tests on the fonts a machine could have: --machine-fonts=NAME, where
// NAME is no-chinese-face, one-latin-face or no-face-at-all.
#include "tests/faults/machine_fonts.h"
#include "tests/faults/missing_faces.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view option = "--machine-fonts=";

std::optional<MachineFonts> requestedFonts(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument.starts_with(option))
            return machineFontsNamed(argument.substr(option.size()));
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    const std::optional<MachineFonts> fonts = requestedFonts(argc, argv);
    if (!fonts) {
        std::fputs("usage: missing_faces_tests --machine-fonts=no-chinese-face|one-latin-face|"
                   "no-face-at-all\n",
                   stderr);
        return 2;
    }
    if (!installMachineFonts(*fonts)) {
        std::fputs("fontconfig refused the machine's fonts\n", stderr);
        return 2;
    }
    testedMachineFonts = *fonts;
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
