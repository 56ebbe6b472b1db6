#include "history/csv_export.h"

#include "base/letters.h"
#include "history/database.h"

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
                               "typed_code,right,power_left,response_ms";
constexpr char16_t escapeCode = 27;
constexpr char32_t replacementCharacter = 0xFFFD;

// One UTF-16 code unit as UTF-8; half of a surrogate pair stands for no character on its own.
std::string utf8(char16_t unit) {
    char32_t code = unit;
    if (unit >= 0xD800 && unit <= 0xDFFF)
        code = replacementCharacter;
    std::string bytes;
    if (code < 0x80) {
        bytes.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
        bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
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
    Statement rows(database,
                   "SELECT drill.id, drill.started_at_ms, question.asked, question.typed, "
                   "question.right, question.power_left, question.response_ms "
                   "FROM question JOIN drill ON drill.id = question.drill_id "
                   "ORDER BY question.id");
    std::int64_t drill = 0;
    std::int64_t questionInDrill = 0;
    while (rows.step()) {
        if (rows.number(0) != drill) {
            drill = rows.number(0);
            questionInDrill = 0;
        }
        ++questionInDrill;
        const std::string asked = rows.text(2);
        std::string answer = "timeout";
        std::string typed;
        std::string typedCode;
        if (!rows.isNull(3)) {
            const auto code = static_cast<char16_t>(rows.number(3));
            typedCode = std::to_string(rows.number(3));
            if (code == escapeCode) {
                answer = "esc";
            } else {
                answer = isDrillLetter(code) ? "letter" : "other";
                typed = utf8(code);
            }
        }
        out << drill << ',' << isoUtc(rows.number(1)) << ',' << questionInDrill << ','
            << csvField(asked) << ',' << radicalText(asked) << ',' << answer << ','
            << csvField(typed) << ',' << typedCode << ',' << rows.number(4) << ',' << rows.number(5)
            << ',' << rows.number(6) << lineEnd;
    }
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
