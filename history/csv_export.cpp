#include "history/csv_export.h"

#include "base/letters.h"
#include "base/unicode_text.h"
#include "history/damaged_history.h"
#include "history/database.h"
#include "history/schema.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <optional>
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
    return radical == 0 ? std::string() : utf8Of(radical);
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
        fields.typed = utf8Of(code);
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

// The start of each drill as the export writes it, looked up by the drill's id (the last one
// kept, since a drill's questions come together); empty where the drill's row cannot be read.
class DrillStarts {
public:
    DrillStarts(Database& database, const std::string& table)
        : lookup_(database, "SELECT started_at_ms FROM " + table + " WHERE id = ?1") {}

    const std::string& of(std::int64_t drill) {
        if (drill == drill_)
            return start_;
        drill_ = drill;
        start_.clear();
        lookup_.bind(1, drill);
        try {
            if (lookup_.step())
                start_ = isoUtc(lookup_.number(0));
        } catch (const DatabaseError& failure) {
            if (!isDamage(failure.code()))
                throw;
        }
        lookup_.reset();
        return start_;
    }

private:
    Statement lookup_;
    std::int64_t drill_ = 0;
    std::string start_;
};

// What one probe of a table from an id on found: whether its pages there could be read, and the
// first id at or after it.
struct Probe {
    bool readable = false;
    std::optional<std::int64_t> firstId;
};

Probe probeFrom(Statement& probe, std::int64_t from) {
    probe.bind(1, from);
    Probe found;
    try {
        if (probe.step())
            found.firstId = probe.number(0);
        found.readable = true;
    } catch (const DatabaseError& failure) {
        if (!isDamage(failure.code()))
            throw;
    }
    probe.reset();
    return found;
}

// The first id from which the table can be read again, past the damaged pages from `from` on:
// bounds further and further on are tried until one can be read, then the first bound that can
// is found between it and the last that could not. Nothing when no bound can be read, and none
// when what can be read holds no row.
std::optional<std::int64_t> firstReadableFrom(Statement& probe, std::int64_t from) {
    constexpr std::int64_t furthest = std::numeric_limits<std::int64_t>::max() / 2;
    std::int64_t unreadable = from - 1;
    std::int64_t readable = from;
    Probe found = probeFrom(probe, readable);
    for (std::int64_t step = 1; !found.readable; step *= 2) {
        if (step > furthest)
            return std::nullopt;
        unreadable = readable;
        readable = from + step;
        found = probeFrom(probe, readable);
    }
    while (readable - unreadable > 1) {
        const std::int64_t middle = unreadable + (readable - unreadable) / 2;
        if (Probe atMiddle = probeFrom(probe, middle); atMiddle.readable) {
            readable = middle;
            found = atMiddle;
        } else {
            unreadable = middle;
        }
    }
    return found.firstId;
}

// Steps through the rows of one table in the order of their ids: rows, whose first column is
// the id, from the id bound to its first parameter on; probe, the first id from its parameter
// on. A damaged page is stepped over; since ids are given in order from 1 and never taken back,
// each id missing between two rows read is a row that could not be read. Where the table's
// pages past the last row read cannot be reached, how many rows it held there is not known.
// each(rows) writes the row and says so; a row it finds unwritable counts as unread.
template <typename EachRow>
void readPastDamage(Statement& rows, Statement& probe, ExportReport& report, EachRow&& each) {
    std::int64_t lastRead = 0;
    std::int64_t from = 1;
    for (;;) {
        rows.bind(1, from);
        try {
            while (rows.step()) {
                const std::int64_t id = rows.number(0);
                report.rowsUnread += id - lastRead - 1;
                lastRead = id;
                if (each(rows))
                    ++report.rowsWritten;
                else
                    ++report.rowsUnread;
            }
            rows.reset();
            return;
        } catch (const DatabaseError& failure) {
            rows.reset();
            if (!isDamage(failure.code()))
                throw;
            if (report.damage.empty())
                report.damage = failure.what();
        }
        // Past the row that failed, even when the probe could read its id.
        const auto resume = firstReadableFrom(probe, std::max(lastRead, from) + 1);
        if (!resume) {
            report.endUnreadable = true;
            return;
        }
        from = *resume;
    }
}

// Whether any of the columns the layout never leaves empty is empty: a row on a page cut short
// reads so, its content lost.
bool anyNull(const Statement& row, std::initializer_list<int> columns) {
    return std::ranges::any_of(columns, [&](int column) { return row.isNull(column); });
}

// The statements that read one table past its damaged pages: its columns from an id on, and
// the first id from one on; from the table itself, whatever becomes of its indexes.
std::string rowsFrom(const std::string& table, const std::string& columns) {
    return "SELECT id, " + columns + " FROM " + table + " NOT INDEXED WHERE id >= ?1 ORDER BY id";
}

std::string firstIdFrom(const std::string& table) {
    return "SELECT id FROM " + table + " NOT INDEXED WHERE id >= ?1 ORDER BY id LIMIT 1";
}

void exportRadicalQuestions(Database& database, std::ostream& out, ExportReport& report) {
    Statement rows(database,
                   rowsFrom("question", "drill_id, asked, typed, right, power_left, response_ms"));
    Statement probe(database, firstIdFrom("question"));
    DrillStarts starts(database, "drill");
    QuestionNumbering numbering;
    readPastDamage(rows, probe, report, [&](const Statement& row) {
        if (anyNull(row, {1, 2, 4, 5, 6}))
            return false;
        const std::int64_t drill = row.number(1);
        const std::string asked = row.text(2);
        const TypedFields typed = typedFields(row, 3);
        out << drill << ',' << starts.of(drill) << ',' << numbering.next(drill) << ','
            << csvField(asked) << ',' << radicalText(asked) << ',' << typed.answer << ','
            << csvField(typed.typed) << ',' << typed.typedCode << ',' << row.number(4) << ','
            << row.number(5) << ',' << row.number(6) << radicalKind << lineEnd;
        return true;
    });
}

// After the radicals' rows: a question of the characters drill leaves the asked letter and its
// radical empty; its answer is "code" when the code was typed whole, else as a radical's for the
// wrong character typed, or a timeout.
void exportCharacterQuestions(Database& database, std::ostream& out, ExportReport& report) {
    Statement rows(database, rowsFrom("character_question",
                                      "drill_id, wrong_typed, right, power_left, response_ms, "
                                      "character, cangjie_version, letters, wrong_position, "
                                      "letter_ms"));
    Statement probe(database, firstIdFrom("character_question"));
    DrillStarts starts(database, "character_drill");
    QuestionNumbering numbering;
    readPastDamage(rows, probe, report, [&](const Statement& row) {
        if (anyNull(row, {1, 3, 4, 5, 6, 7, 8, 10}))
            return false;
        const std::int64_t drill = row.number(1);
        const bool right = row.number(3) != 0;
        TypedFields typed = typedFields(row, 2);
        if (right)
            typed.answer = "code";
        out << drill << ',' << starts.of(drill) << ',' << numbering.next(drill) << ",,,"
            << typed.answer << ',' << csvField(typed.typed) << ',' << typed.typedCode << ','
            << row.number(3) << ',' << row.number(4) << ',' << row.number(5) << ",character,"
            << utf8Of(static_cast<char32_t>(row.number(6))) << ',' << row.number(7) << ','
            << csvField(row.text(8)) << ','
            << (row.isNull(9) ? std::string() : std::to_string(row.number(9))) << ','
            << csvField(row.text(10)) << lineEnd;
        return true;
    });
}

// After the characters' rows: a question of the shapes drill has the shape's letter as asked and
// its radical, the answer as a radical's, the shape's name in the character column and the
// version drilled.
void exportShapeQuestions(Database& database, std::ostream& out, ExportReport& report) {
    Statement rows(database, rowsFrom("shape_question",
                                      "drill_id, letter, typed, right, power_left, response_ms, "
                                      "shape, cangjie_version"));
    Statement probe(database, firstIdFrom("shape_question"));
    DrillStarts starts(database, "shape_drill");
    QuestionNumbering numbering;
    readPastDamage(rows, probe, report, [&](const Statement& row) {
        if (anyNull(row, {1, 2, 4, 5, 6, 7, 8}))
            return false;
        const std::int64_t drill = row.number(1);
        const std::string letter = row.text(2);
        const TypedFields typed = typedFields(row, 3);
        out << drill << ',' << starts.of(drill) << ',' << numbering.next(drill) << ','
            << csvField(letter) << ',' << radicalText(letter) << ',' << typed.answer << ','
            << csvField(typed.typed) << ',' << typed.typedCode << ',' << row.number(4) << ','
            << row.number(5) << ',' << row.number(6) << ",shape," << csvField(row.text(7)) << ','
            << row.number(8) << ",,," << lineEnd;
        return true;
    });
}

// "the export holds the 3208 questions that could still be read; 120 could not be"
std::string salvageText(const ExportReport& report) {
    std::string text = "the export holds the " + std::to_string(report.rowsWritten) +
                       (report.rowsWritten == 1 ? " question" : " questions") +
                       " that could still be read; ";
    if (report.endUnreadable)
        return text + (report.rowsUnread > 0
                           ? "at least " + std::to_string(report.rowsUnread) + " could not be"
                           : "some could not be");
    return text + (report.rowsUnread > 0 ? std::to_string(report.rowsUnread) + " could not be"
                                         : "none was lost");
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

ExportReport exportQuestions(const std::filesystem::path& history, std::ostream& out) {
    out << header << lineEnd;
    ExportReport report;
    std::error_code error;
    if (!std::filesystem::exists(history, error))
        return report;
    try {
        Database database(history, readingModeFor(history));
        try {
            checkIntact(database);
        } catch (const DatabaseError& failure) {
            if (!isDamage(failure.code()))
                throw;
            report.damage = failure.what();
            // A file cut short is refused whole, as its first page counts more pages than it
            // holds; taken as the pages it holds, those can be read. The connection only reads.
            database.execute("PRAGMA writable_schema = ON");
        }
        database.execute("BEGIN");
        exportRadicalQuestions(database, out, report);
        if (schemaVersion(database) >= firstCharactersSchemaVersion)
            exportCharacterQuestions(database, out, report);
        if (schemaVersion(database) >= firstShapesSchemaVersion)
            exportShapeQuestions(database, out, report);
        database.rollbackIfOpen();
    } catch (const DatabaseError& failure) {
        // The file's first page, or the layout on it, cannot be read (its tables are then
        // missing): none of its rows can.
        if (!isDamage(failure.code()) && report.damage.empty())
            throw;
        if (report.damage.empty())
            report.damage = failure.what();
        report.endUnreadable = true;
    }
    return report;
}

bool exportQuestionsToFile(const std::filesystem::path& history,
                           const std::filesystem::path& target, std::string& toTell,
                           WhenDamaged whenDamaged) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        toTell = "cannot write " + target.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    ExportReport report;
    try {
        report = exportQuestions(history, out);
    } catch (const DatabaseError& failure) {
        toTell = "cannot read the history " + history.string() + ": " + failure.what();
        return false;
    }
    out.close();
    if (!out) {
        toTell = "cannot write " + target.string() + " (" + std::strerror(errno) + ")";
        return false;
    }
    if (report.damage.empty())
        return true;
    toTell = (whenDamaged == WhenDamaged::moveAside
                  ? setAsideAfterReading(history, report.damage)
                  : "the history " + history.string() + " is damaged (" + report.damage + ")") +
             "; " + salvageText(report);
    return false;
}

} // namespace history
