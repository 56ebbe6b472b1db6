#include "keyboard/key_caps.h"

#include "keyboard/key_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using keyboard::keyCaps;

std::string describe(const ui::Rect& rect) {
    return "face at " + std::to_string(rect.left) + "," + std::to_string(rect.top);
}

TEST(KeyCaps, AFullKeyboardWithEveryKeyOfTheTable) {
    EXPECT_EQ(keyCaps().size(), 104u);
    for (const keyboard::KeyRow& row : keyboard::keyTable()) {
        const auto matches = std::ranges::count_if(
            keyCaps(), [&row](const keyboard::KeyCap& cap) { return cap.face == row.face; });
        EXPECT_EQ(matches, 1) << row.name;
    }
}

TEST(KeyCaps, FacesDoNotOverlap) {
    std::vector<ui::Rect> parts;
    for (const keyboard::KeyCap& cap : keyCaps())
        parts.insert(parts.end(), cap.face.begin(), cap.face.end());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            const ui::Rect& a = parts[i];
            const ui::Rect& b = parts[j];
            const bool apart = a.right() <= b.left || b.right() <= a.left || a.bottom() <= b.top ||
                               b.bottom() <= a.top;
            EXPECT_TRUE(apart) << describe(a) << " and " << describe(b);
        }
    }
}

TEST(KeyCaps, EveryLegendIsSpelledInItsFontAndFitsOnItsFace) {
    for (const keyboard::KeyCap& cap : keyCaps()) {
        const ui::Rect& anchor = cap.face.back();
        for (const keyboard::Legend& legend : cap.legends) {
            SCOPED_TRACE(describe(anchor));
            for (char16_t code : legend.text)
                EXPECT_TRUE(legend.font->hasGlyph(code)) << "no glyph for " << int(code);
            EXPECT_GE(legend.dx, 0);
            EXPECT_GE(legend.dy, 0);
            EXPECT_LE(legend.dx + legend.font->textWidth(legend.text), anchor.width);
            EXPECT_LE(legend.dy + legend.font->textHeight(legend.text), anchor.height);
        }
    }
}

} // namespace
