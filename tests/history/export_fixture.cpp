/*
 * Builds a fixed history and the exact CSV text its export must produce, so tests can compare the
 * two byte for byte. `typedKey` and `characterQuestion` shorten the row literals.
 * `drillsOfEveryKindOfAnswer` feeds `exportOfEveryKindOfAnswer`. `writeHistoryOfEveryKindOfAnswer`
 * writes those radical drills through `writeHistory` first, and only then opens a `HistoryWriter`
 * on the same file to append two characters drills. The full export of that file is
 * `exportOfEveryKindOfQuestion`.
 */
#include "tests/history/export_fixture.h"

#include "history/history_writer.h"
#include "tests/support/window_text.h"

#include <optional>

namespace testing_support {

namespace {

// Always sets `typed`, so it cannot express a timeout; the timeout question below is written as a
// literal with `typed` left empty.
FixtureQuestion typedKey(char asked, char16_t key, bool right, int power, int responseMs) {
    return {
        .asked = asked, .typed = key, .right = right, .powerLeft = power, .responseMs = responseMs};
}

history::CharacterQuestionRow characterQuestion(char32_t character, int version,
                                                std::string letters,
                                                std::optional<char16_t> wrongTyped, bool right,
                                                int power, std::string letterMs, int responseMs) {
    history::CharacterQuestionRow row;
    row.character = character;
    row.cangjieVersion = version;
    // `wrongPosition` counts the letters typed right before the wrong key: "ab" with ',' gives 2,
    // and "" with 'q' gives 0. This must read `letters.size()` before the next line moves
    // `letters` away. With no wrong key it stays empty, which exports as an empty column.
    row.wrongPosition =
        wrongTyped ? std::optional<int>(static_cast<int>(letters.size())) : std::nullopt;
    row.letters = std::move(letters);
    row.wrongTyped = wrongTyped;
    row.right = right;
    row.powerLeft = power;
    row.letterMs = std::move(letterMs);
    row.responseMs = responseMs;
    return row;
}

} // namespace

// Seventeen columns, each row ended by CRLF; the radical rows leave the last five character
// columns empty.
const std::string exportHeader =
    "drill,drill_started_utc,question,asked,radical,answer,typed,typed_code,"
    "right,power_left,response_ms,kind,character,cangjie_version,letters,wrong_position,"
    "letter_ms\r\n";

// 1'700'000'000'000 ms exports as 2023-11-14T22:13:20.000Z, and the second drill, 100 s later, as
// 22:15:00.000Z. The timeout question leaves `right` at its default and `typed` empty, which
// exports as "timeout" with empty typed and typed_code columns. The lone 0xD83D still exports its
// code, 55357, in typed_code.
std::vector<FixtureDrill> drillsOfEveryKindOfAnswer() {
    return {FixtureDrill{.startedAtMs = 1'700'000'000'000,
                         .finalScore = 80,
                         .drilledMs = 30'000,
                         .questions = {typedKey('a', u'A', true, 80, 700),
                                       typedKey('b', u',', false, 70, 900),
                                       typedKey('c', u'"', false, 60, 500),
                                       typedKey('d', u'\r', false, 50, 400),
                                       {.asked = 'e',
                                        .typed = std::nullopt,
                                        .powerLeft = 1,
                                        .responseMs = 19'600},
                                       typedKey('f', esc, false, 90, 100),
                                       typedKey('g', char16_t{0xD83D}, false, 30, 300)}},
            FixtureDrill{.startedAtMs = 1'700'000'100'000,
                         .finalScore = 0,
                         .drilledMs = 1000,
                         .questions = {typedKey('y', u'x', false, 40, 800)}}};
}

// Quoted where RFC 4180 asks, the half of a surrogate pair as U+FFFD.
const std::string exportOfEveryKindOfAnswer =
    exportHeader +
    "1,2023-11-14T22:13:20.000Z,1,a,日,letter,A,65,1,80,700,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,2,b,月,other,\",\",44,0,70,900,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,3,c,金,other,\"\"\"\",34,0,60,500,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,4,d,木,other,\"\r\",13,0,50,400,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,5,e,水,timeout,,,0,1,19600,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,6,f,火,esc,,27,0,90,100,radical,,,,,\r\n"
    "1,2023-11-14T22:13:20.000Z,7,g,土,other,\xEF\xBF\xBD,55357,0,30,300,radical,,,,,\r\n"
    "2,2023-11-14T22:15:00.000Z,1,y,卜,other,x,120,0,40,800,radical,,,,,\r\n";

// The two writes run in order on the same file: `writeHistory` creates and migrates it, then the
// writer adds to it.
void writeHistoryOfEveryKindOfAnswer(const std::filesystem::path& file) {
    writeHistory(file, drillsOfEveryKindOfAnswer());
    history::HistoryWriter writer(file);
    // Start times 1'700'000'200'000 and 1'700'000'300'000 export as 22:16:40 and 22:18:20.
    const history::CharacterDrillRow third{.startedAtMs = 1'700'000'200'000, .cangjieVersion = 3};
    const history::CharacterDrillRow fifth{.startedAtMs = 1'700'000'300'000, .cangjieVersion = 5};
    std::optional<std::int64_t> drill;
    // Each call returns the drill's id and it is passed back in, so the first call, given no id,
    // starts the drill and the other four join it.
    for (const history::CharacterQuestionRow& question : {
             characterQuestion(U'明', 3, "ab", std::nullopt, true, 80, "400,900", 900),
             characterQuestion(U'面', 3, "", u'q', false, 90, "350", 350),
             characterQuestion(U'\U0002000B', 3, "ab", u',', false, 70, "300,700,1500", 1500),
             characterQuestion(U'日', 3, "a", esc, false, 60, "100,200", 200),
             characterQuestion(U'日', 3, "a", std::nullopt, false, 0, "5000", 19'600),
         })
        drill = writer.writeCharacterAnswer(drill, third, question);
    // Passing no id starts a second characters drill, numbered 2 in the export.
    writer.writeCharacterAnswer(
        std::nullopt, fifth, characterQuestion(U'月', 5, "b", std::nullopt, true, 95, "500", 500));
}

// Characters drills are numbered from 1 again after the radical drills. The timeout row keeps its
// letter "a" but has no `wrongPosition`, since it has no wrong key. A `letter_ms` list with a
// comma is quoted.
const std::string exportOfEveryKindOfQuestion =
    exportOfEveryKindOfAnswer +
    "1,2023-11-14T22:16:40.000Z,1,,,code,,,1,80,900,character,明,3,ab,,\"400,900\"\r\n"
    "1,2023-11-14T22:16:40.000Z,2,,,letter,q,113,0,90,350,character,面,3,,0,350\r\n"
    "1,2023-11-14T22:16:40.000Z,3,,,other,\",\",44,0,70,1500,character,\xF0\xA0\x80\x8B,3,ab,2,"
    "\"300,700,1500\"\r\n"
    "1,2023-11-14T22:16:40.000Z,4,,,esc,,27,0,60,200,character,日,3,a,1,\"100,200\"\r\n"
    "1,2023-11-14T22:16:40.000Z,5,,,timeout,,,0,0,19600,character,日,3,a,,5000\r\n"
    "2,2023-11-14T22:18:20.000Z,1,,,code,,,1,95,500,character,月,5,b,,500\r\n";

} // namespace testing_support
