#include "history/csv_export.h"

#include "base/letters.h"
#include "history/database.h"
#include "history/schema.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace history {

namespace {

constexpr const char* lineEnd = "\r\n";
constexpr const char* header = "drill,drill_started_utc,question,asked,radical,answer,typed,"
                               "typed_code,right,power_left,response_ms,kind,character,"
                               "cangjie_version,letters,wrong_position,letter_ms";
// The columns of the characters drill, left empty in a radical's row.
constexpr const char* radicalKind = ",radical,,,,,";
constexpr char16_t escapeCode = 27;
constexpr char32_t replacementCharacter = 0xFFFD;

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// One character as UTF-8; what is no character (half of a surrogate pair, beyond Unicode) as
// U+FFFD.
std::string utf8(char32_t code) {
    if (isSurrogate(code) || code > 0x10FFFF)
        code = replacementCharacter;
    std::string bytes;
    if (code < 0x80) {
        bytes.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return bytes;
}

std::string isoUtc(std::int64_t unixMs) {
    using namespace std::chrono;
    const sys_time<milliseconds> time{milliseconds(unixMs)};
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char text[sizeof "YYYY-MM-DDTHH:MM:SS.mmmZ" + 8];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
        static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

std::string radicalText(const std::string& letter) {
    const char16_t radical =
        letter.size() == 1 ? radicalOf(static_cast<char16_t>(letter[0])) : char16_t{0};
    return radical == 0 ? std::string() : utf8(radical);
}

bool isDrillLetter(char16_t typed) {
    return radicalOf(asciiLower(typed)) != 0;
}

// A typed character as the answer, typed and typed_code columns say it; a timeout when none.
struct TypedFields {
    std::string answer = "timeout";
    std::string typed;
    std::string typedCode;
};

TypedFields typedFields(const Statement& rows, int column) {
    TypedFields fields;
    if (rows.isNull(column))
        return fields;
    const auto code = static_cast<char16_t>(rows.number(column));
    fields.typedCode = std::to_string(rows.number(column));
    if (code == escapeCode) {
        fields.answer = "esc";
    } else {
        fields.answer = isDrillLetter(code) ? "letter" : "other";
        fields.typed = utf8(code);
    }
    return fields;
}

// Numbers the questions within their drill, from 1, as the rows come in the order written.
class QuestionNumbering {
public:
    std::int64_t next(std::int64_t drill) {
        if (drill != drill_) {
            drill_ = drill;
            number_ = 0;
        }
        return ++number_;
    }

private:
    std::int64_t drill_ = 0;
    std::int64_t number_ = 0;
};

void exportRadicalQuestions(Database& database, std::ostream& out) {
    Statement rows(database,
                   "SELECT drill.id, drill.started_at_ms, question.asked, question.typed, "
                   "question.right, question.power_left, question.response_ms "
                   "FROM question JOIN drill ON drill.id = question.drill_id "
                   "ORDER BY question.id");
    QuestionNumbering numbering;
    while (rows.step()) {
        const std::int64_t drill = rows.number(0);
        const std::string asked = rows.text(2);
        const TypedFields typed = typedFields(rows, 3);
        out << drill << ',' << isoUtc(rows.number(1)) << ',' << numbering.next(drill) << ','
            << csvField(asked) << ',' << radicalText(asked) << ',' << typed.answer << ','
            << csvField(typed.typed) << ',' << typed.typedCode << ',' << rows.number(4) << ','
            << rows.number(5) << ',' << rows.number(6) << radicalKind << lineEnd;
    }
}

// After the radicals' rows: a question of the characters drill leaves the asked letter and its
// radical empty; its answer is "code" when the code was typed whole, else as a radical's for the
// wrong character typed, or a timeout.
void exportCharacterQuestions(Database& database, std::ostream& out) {
    Statement rows(database,
                   "SELECT d.id, d.started_at_ms, q.wrong_typed, q.right, q.power_left, "
                   "q.response_ms, q.character, q.cangjie_version, q.letters, q.wrong_position, "
                   "q.letter_ms "
                   "FROM character_question AS q JOIN character_drill AS d ON d.id = q.drill_id "
                   "ORDER BY q.id");
    QuestionNumbering numbering;
    while (rows.step()) {
        const std::int64_t drill = rows.number(0);
        const bool right = rows.number(3) != 0;
        TypedFields typed = typedFields(rows, 2);
        if (right)
            typed.answer = "code";
        out << drill << ',' << isoUtc(rows.number(1)) << ',' << numbering.next(drill) << ",,,"
            << typed.answer << ',' << csvField(typed.typed) << ',' << typed.typedCode << ','
            << rows.number(3) << ',' << rows.number(4) << ',' << rows.number(5) << ",character,"
            << utf8(static_cast<char32_t>(rows.number(6))) << ',' << rows.number(7) << ','
            << csvField(rows.text(8)) << ','
            << (rows.isNull(9) ? std::string() : std::to_string(rows.number(9))) << ','
            << csvField(rows.text(10)) << lineEnd;
    }
}

} // namespace

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"')
            quoted.push_back('"');
        quoted.push_back(ch);
    }
    quoted.push_back('"');
    return quoted;
}

void exportQuestions(const std::filesystem::path& history, std::ostream& out) {
    out << header << lineEnd;
    std::error_code error;
    if (!std::filesystem::exists(history, error))
        return;
    Database database(history, readingModeFor(history));
    database.execute("BEGIN");
    exportRadicalQuestions(database, out);
    if (schemaVersion(database) >= firstCharactersSchemaVersion)
        exportCharacterQuestions(database, out);
    database.execute("COMMIT");
}

} // namespace history

namespace history {

bool exportQuestionsToFile(const std::filesystem::path& history,
                           const std::filesystem::path& target, std::string& whyNot) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        whyNot = "cannot write " + target.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    try {
        exportQuestions(history, out);
    } catch (const DatabaseError& failure) {
        whyNot = "cannot read the history " + history.string() + ": " + failure.what();
        return false;
    }
    out.close();
    if (!out) {
        whyNot = "cannot write " + target.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    return true;
}

} // namespace history
