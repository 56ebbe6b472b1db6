// `kestrova --card FILE` as the user runs it: the card written as PNG and as SVG, read back
// (the PNG's pixels, the SVG's text and paths) to find every key's shapes where the card puts
// them; and every target that cannot be written refused in one line, leaving no file behind.
// With the Windows build's program given, the same under Wine.
#include "base/unicode_text.h"
#include "image_probe.h"
#include "keyboard/key_table.h"
#include "progress/card_layout.h"
#include "progress/qt/qt_canvas.h"
#include "shapes/auxiliary_shapes.h"
#include "tests/history/scratch_disk.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace card = progress::card;
using scratch::TemporaryFolder;

struct Program {
    std::string name;
    std::string command; // shell words that start it
};

std::vector<Program> programs() {
    std::vector<Program> all{{"linux", "'" KESTROVA_PROGRAM "'"}};
#ifdef KESTROVA_WINDOWS_PROGRAM
    all.push_back({"windows", "'" KESTROVA_WINE_WRAPPER "' '" KESTROVA_WINE_PREFIX
                              "' '" KESTROVA_WINDOWS_PROGRAM "'"});
#endif
    return all;
}

struct Ran {
    int status = -1;
    std::string standardError;
};

// Runs the program in the folder with the arguments, each quoted for the shell.
Ran run(const Program& program, const std::filesystem::path& folder,
        const std::vector<std::string>& arguments) {
    const std::filesystem::path errors =
        folder.parent_path() / (folder.filename().string() + ".err");
    std::string command = "cd '" + folder.string() + "' && " + program.command;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " </dev/null >/dev/null 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    std::ifstream in(errors);
    Ran ran{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {std::istreambuf_iterator<char>(in), {}}};
    std::filesystem::remove(errors);
    return ran;
}

// A letter key's parts on the printed page, window pixels.
card::KeyParts partsOf(char16_t letter) {
    const keyboard::KeyRow* key = keyboard::findKeyRow(letter);
    return card::keyParts(card::faceOn(card::onPage, key->face.front()));
}

// The device pixels of the PNG that a rectangle of the page covers, a pixel in from each edge.
QRect printed(const ui::Rect& r) {
    const double scale = card::printDpi / 96.0;
    const int left = static_cast<int>(std::ceil(r.left * scale)) + 1;
    const int top = static_cast<int>(std::ceil(r.top * scale)) + 1;
    const int right = static_cast<int>(std::floor(r.right() * scale)) - 1;
    const int bottom = static_cast<int>(std::floor(r.bottom() * scale)) - 1;
    return {left, top, right - left, bottom - top};
}

int darkIn(const QImage& image, const ui::Rect& area) {
    return image_probe::count(image, printed(area), image_probe::isDark);
}

// Whether the Kai face here draws the character at all: a face may hold an empty glyph for a
// rare character, and then no card can show it.
bool kaiFaceDraws(char32_t character) {
    QImage alone(64, 64, QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter painter(&alone);
    const std::u16string text =
        character < 0x10000
            ? std::u16string(1, static_cast<char16_t>(character))
            : std::u16string{static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)),
                             static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF))};
    progress_qt::canvasOn(painter)->text({0, 0, 64, 64}, progress::align::centre,
                                         {progress::Face::kai, 48, ui::colors::black}, text);
    painter.end();
    return image_probe::count(alone, alone.rect(), image_probe::isDark) > 0;
}

// The shape cells of the version's shapes, and of the shapes of version 5 alone, which a
// Cangjie 3 card leaves empty.
void expectEveryKeysShapesInk(const QImage& image, int version) {
    for (const shapes::AuxiliaryShape& shape : shapes::auxiliaryShapes()) {
        const std::vector<const shapes::AuxiliaryShape*> ofLetter =
            shapes::shapesOf(shape.letter, 5);
        const auto place = std::find(ofLetter.begin(), ofLetter.end(), &shape) - ofLetter.begin();
        const ui::Rect cell = partsOf(shape.letter).shapes[static_cast<std::size_t>(place)];
        SCOPED_TRACE(std::string(shape.description));
        if (!shape.belongsTo(version)) {
            EXPECT_EQ(darkIn(image, cell), 0) << "a shape of Cangjie 5 on the Cangjie 3 card";
        } else if (shape.character == 0 || kaiFaceDraws(shape.character)) {
            EXPECT_GT(darkIn(image, cell), 8) << "no ink where the shape is drawn";
        }
    }
}

class CardProgram : public testing::TestWithParam<Program> {};

TEST_P(CardProgram, WritesAnA4PngWithEveryKeysLetterRadicalAndShapes) {
    TemporaryFolder folder;
    for (const int version : {3, 5}) {
        SCOPED_TRACE(version);
        // The ending in any case; a card already there is replaced.
        const std::string name = version == 3 ? "card.png" : "Card.PNG";
        if (version == 5)
            std::ofstream(folder / name) << "an older card";
        const Ran ran =
            run(GetParam(), folder.path(), {"--card", name, "--cangjie", std::to_string(version)});
        ASSERT_EQ(ran.status, 0) << ran.standardError;
        const QImage image(QString::fromStdString((folder / name).string()));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width(), card::printPixels.width);
        EXPECT_EQ(image.height(), card::printPixels.height);
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, card::printDpi, 1);
        for (const char16_t letter : u"abcdefghijklmnopqrstuvwy") {
            if (letter == 0)
                continue;
            const card::KeyParts parts = partsOf(letter);
            EXPECT_GT(darkIn(image, parts.letter), 8) << char(letter);
            EXPECT_GT(darkIn(image, parts.radical), 8) << char(letter);
        }
        expectEveryKeysShapesInk(image, version);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "card.png.partial"));
}

// The text of every <text> element, and the first corner of every path.
struct SvgParts {
    std::set<std::string> texts;
    std::vector<ui::PointF> pathStarts;
};

SvgParts partsOfSvg(const std::string& svg) {
    SvgParts parts;
    const std::regex text("<text [^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it)
        parts.texts.insert((*it)[1]);
    const std::regex path("<path d=\"M(-?[0-9.]+),(-?[0-9.]+)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
         ++it)
        parts.pathStarts.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return parts;
}

bool inside(const ui::Rect& r, ui::PointF p) {
    return p.x >= r.left && p.x <= r.right() && p.y >= r.top && p.y <= r.bottom();
}

TEST_P(CardProgram, WritesAnSvgWithEveryCharacterAsTextAndEveryDrawingAsPaths) {
    TemporaryFolder folder;
    for (const int version : {3, 5}) {
        SCOPED_TRACE(version);
        const Ran ran = run(GetParam(), folder.path(),
                            {"--cangjie", std::to_string(version), "--card", "card.SVG"});
        ASSERT_EQ(ran.status, 0) << ran.standardError;
        std::ifstream in(folder / "card.SVG", std::ios::binary);
        const std::string svg{std::istreambuf_iterator<char>(in), {}};
        ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
        QXmlStreamReader xml(QByteArray::fromStdString(svg));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << "not well-formed: " << xml.errorString().toStdString()
                                     << " at line " << xml.lineNumber();
        EXPECT_NE(svg.find("width=\"297mm\" height=\"210mm\""), std::string::npos);
        EXPECT_NE(svg.find("font-family=\"'標楷體', 'DFKai-SB', 'AR PL UKai TW'"),
                  std::string::npos)
            << "the Kai face and its substitutes";
        const SvgParts parts = partsOfSvg(svg);
        EXPECT_TRUE(parts.texts.count(version == 3 ? "倉頡第三代：字根與輔助字形"
                                                   : "倉頡第五代：字根與輔助字形"));
        for (const char16_t letter : std::u16string_view(u"abcdefghijklmnopqrstuvwy"))
            EXPECT_TRUE(parts.texts.count(std::string(1, static_cast<char>(letter - 32))))
                << "the key of " << char(letter) << " has no letter";
        for (const shapes::AuxiliaryShape& shape : shapes::auxiliaryShapes()) {
            SCOPED_TRACE(std::string(shape.description));
            if (shape.character != 0) {
                EXPECT_EQ(parts.texts.count(utf8Of(shape.character)),
                          shape.belongsTo(version) ? 1u : 0u);
                continue;
            }
            const std::vector<const shapes::AuxiliaryShape*> ofLetter =
                shapes::shapesOf(shape.letter, 5);
            const auto place =
                std::find(ofLetter.begin(), ofLetter.end(), &shape) - ofLetter.begin();
            const ui::Rect cell = partsOf(shape.letter).shapes[static_cast<std::size_t>(place)];
            const auto inCell = std::count_if(parts.pathStarts.begin(), parts.pathStarts.end(),
                                              [&](ui::PointF p) { return inside(cell, p); });
            const std::size_t segments =
                shapes::pictureOf(shape.drawing, {0, 0}, 1, {}).shapes.size();
            EXPECT_EQ(static_cast<std::size_t>(inCell), shape.belongsTo(version) ? segments : 0u)
                << "a path for each stroke's segment on its key";
        }
    }
}

// A target that cannot be written: one line naming it and why, status 1, and nothing left
// beside it.
struct Refusal {
    std::string name;
    std::string target;
    std::string why;
    bool onScratchDisk = false; // a disk of the test's own, made read-only or full
    bool fillDisk = false;
};

TEST_P(CardProgram, RefusesATargetItCannotWriteInOneLineAndLeavesNoFile) {
    const Refusal refusals[] = {
        {"another ending", "card.bmp", "its name ends in neither .png nor .svg"},
        {"no ending", "card", "its name ends in neither .png nor .svg"},
        {"a missing folder", "missing/card.png", "its folder does not exist"},
        {"a folder", "folder.svg", "it is a folder"},
        {"a read-only disk", "disk/card.png", "", true},
        {"a full disk", "disk/card.png", "", true, true},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // The scratch disk lives in this process's own mount namespace, which the Wine
        // server started before it cannot see.
        if (refusal.onScratchDisk &&
            (GetParam().name != "linux" || testing_support::ScratchDisk::unavailableBecause()))
            continue;
        TemporaryFolder folder;
        std::filesystem::create_directory(folder / "folder.svg");
        std::unique_ptr<testing_support::ScratchDisk> disk;
        if (refusal.onScratchDisk) {
            disk = std::make_unique<testing_support::ScratchDisk>(folder / "disk", 256 * 1024);
            if (refusal.fillDisk)
                disk->fill();
            else
                disk->makeReadOnly();
        }
        std::set<std::filesystem::path> before;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            before.insert(entry.path());

        const Ran ran = run(GetParam(), folder.path(), {"--card", refusal.target});
        EXPECT_EQ(ran.status, 1);
        EXPECT_EQ(std::count(ran.standardError.begin(), ran.standardError.end(), '\n'), 1)
            << ran.standardError;
        EXPECT_EQ(ran.standardError.rfind("kestrova: cannot write the card to ", 0), 0u)
            << ran.standardError;
        EXPECT_NE(ran.standardError.find(refusal.target), std::string::npos) << ran.standardError;
        EXPECT_NE(ran.standardError.find(refusal.why), std::string::npos) << ran.standardError;

        std::set<std::filesystem::path> after;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            after.insert(entry.path());
        EXPECT_EQ(after, before) << "a file is left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CardProgram, testing::ValuesIn(programs()),
                         [](const testing::TestParamInfo<Program>& info) {
                             return info.param.name;
                         });

} // namespace
