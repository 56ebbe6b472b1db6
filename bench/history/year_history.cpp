#include "bench/history/year_history.h"

#include "base/day_count.h"
#include "base/letters.h"
#include "characters/character_table.h"
#include "history/database.h"
#include "history/schema.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::int64_t firstDrillStartMs = 1'767'294'000'000; // 1 January 2026, 19:00 UTC
using day_count::millisecondsPerDay;
constexpr std::int64_t drillMs = 3'600'000; // an hour
constexpr int ticksToRunOut = 98;
constexpr int tickMs = 200;
constexpr int fullPower = 99;
constexpr char16_t escape = 27;

double secondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

struct Answer {
    std::optional<char16_t> typed;
    bool right;
    int responseMs;
};

class Learner {
public:
    explicit Learner(std::uint32_t seed) : random_(seed) {}

    Answer answer(char asked) {
        const int roll = percent_(random_);
        if (roll < 2)
            return {escape, false, response()};
        if (roll < 5)
            return {std::nullopt, false, ticksToRunOut * tickMs};
        if (roll < 7)
            return {u'0' + static_cast<char16_t>(roll), false, response()};
        if (roll < 17) {
            // A neighbour in the table is the likelier slip.
            const auto at = LetterTable.find(static_cast<char16_t>(asked));
            const auto other =
                (at + 1 + static_cast<std::size_t>(percent_(random_) % 3)) % LetterTable.size();
            return {LetterTable[other], false, response()};
        }
        return {static_cast<char16_t>(asked), true, response()};
    }

    std::vector<char> round() {
        std::vector<char> order(LetterTable.begin(), LetterTable.end());
        std::shuffle(order.begin(), order.end(), random_);
        return order;
    }

    int score() { return score_(random_); }

private:
    int response() { return std::clamp(static_cast<int>(response_(random_)), 250, 19'000); }

    std::mt19937 random_;
    std::uniform_int_distribution<int> percent_{0, 99};
    std::lognormal_distribution<double> response_{6.8, 0.45}; // median about 900 ms
    std::uniform_int_distribution<int> score_{500, 80'000};
};

// The characters drill's year, into a history of the current layout, in one transaction.
std::int64_t writeCharacterYear(history::Database& database, const YearHistoryShape& shape) {
    const auto table = characters::characterTable();
    std::mt19937 random(shape.seed + 1);
    std::uniform_int_distribution<int> percent{0, 99};
    std::uniform_int_distribution<int> letterMs{250, 1800};
    database.execute("BEGIN");
    history::Statement drill(database, "INSERT INTO character_drill (started_at_ms, ended_at_ms, "
                                       "cangjie_version, final_score, highest_level, drilled_ms) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
    history::Statement question(
        database, "INSERT INTO character_question (drill_id, character, cangjie_version, "
                  "letters, wrong_typed, wrong_position, right, power_left, letter_ms, "
                  "response_ms, judged_at_ms, score_after, level) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
    const int perDrill = std::max(1, shape.characterAnswers / std::max(1, shape.drills));
    std::int64_t written = 0;
    for (int day = 0; written < shape.characterAnswers; ++day) {
        const int version = percent(random) < 80 ? 3 : 5;
        const std::int64_t started = firstDrillStartMs + day * millisecondsPerDay + drillMs;
        drill.bind(1, started);
        drill.bind(2, started + drillMs);
        drill.bind(3, std::int64_t{version});
        drill.bind(4, std::int64_t{perDrill * 60});
        drill.bind(5, std::int64_t{0});
        drill.bind(6, drillMs);
        drill.run();
        const std::int64_t drillId = database.queryNumber("SELECT last_insert_rowid()");
        const auto reach = std::min<std::size_t>(
            table.size(), 100 + table.size() * static_cast<std::size_t>(written) /
                                    static_cast<std::size_t>(shape.characterAnswers));
        for (int i = 0; i < perDrill && written < shape.characterAnswers; ++i, ++written) {
            const auto& entry = table[static_cast<std::size_t>(random()) % reach];
            const std::string_view code = characters::lettersOf(
                characters::codesOf(entry, version == 3 ? characters::CangjieVersion::Three
                                                        : characters::CangjieVersion::Five)[0]);
            const int roll = percent(random);
            const bool right = roll < 85;
            const std::size_t typedLetters =
                right ? code.size() : static_cast<std::size_t>(roll) % code.size();
            std::string times;
            int ms = 0;
            for (std::size_t letter = 0; letter < typedLetters + (roll < 97 ? 1 : 0); ++letter) {
                ms += letterMs(random);
                if (!times.empty())
                    times.push_back(',');
                times += std::to_string(ms);
            }
            question.bind(1, drillId);
            question.bind(2, std::int64_t{entry.character});
            question.bind(3, std::int64_t{version});
            question.bind(4, code.substr(0, typedLetters));
            const bool wrongLetter = !right && roll < 97;
            const char slip = static_cast<char>(LetterTable[static_cast<std::size_t>(roll) % 24]);
            question.bind(5, wrongLetter ? std::optional<std::int64_t>(slip) : std::nullopt);
            question.bind(6,
                          wrongLetter ? std::optional<std::int64_t>(typedLetters) : std::nullopt);
            question.bind(7, std::int64_t{right});
            question.bind(8, std::int64_t{std::max(0, fullPower - ms / tickMs)});
            question.bind(9, std::string_view(times));
            question.bind(10, std::int64_t{right || wrongLetter ? ms : ticksToRunOut * tickMs});
            question.bind(11, started + i * 13'000);
            question.bind(12, std::int64_t{i * 60});
            question.run();
        }
    }
    database.execute("COMMIT");
    return written;
}

} // namespace

YearHistory writeYearHistory(const std::filesystem::path& file, const YearHistoryShape& shape) {
    if (std::filesystem::exists(file))
        throw std::runtime_error(file.string() + " exists already");
    YearHistory written;
    history::Database database(file, history::OpenMode::readWriteCreate);
    database.execute("PRAGMA journal_mode = WAL");
    history::migrate(database, 1);

    const auto writeStart = SteadyClock::now();
    Learner learner(shape.seed);
    database.execute("BEGIN");
    history::Statement drill(database, "INSERT INTO drill (started_at_ms, ended_at_ms, "
                                       "final_score, highest_level, graduated, drilled_ms) "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
    history::Statement question(database, "INSERT INTO question (drill_id, asked, typed, right, "
                                          "power_left, response_ms) VALUES (?, ?, ?, ?, ?, ?)");
    for (int day = 0; day < shape.drills; ++day) {
        const int score = learner.score();
        const std::int64_t started = firstDrillStartMs + day * millisecondsPerDay;
        drill.bind(1, started);
        drill.bind(2, started + drillMs);
        drill.bind(3, std::int64_t{score});
        drill.bind(4, std::int64_t{score / 1000});
        drill.bind(5, std::int64_t{score > 75'000});
        drill.bind(6, drillMs);
        drill.run();
        const std::int64_t drillId = database.queryNumber("SELECT last_insert_rowid()");
        std::vector<char> round;
        for (int asked = 0; asked < shape.questionsPerDrill; ++asked) {
            if (round.empty())
                round = learner.round();
            const char letter = round.back();
            round.pop_back();
            const Answer answer = learner.answer(letter);
            question.bind(1, drillId);
            question.bind(2, std::string_view(&letter, 1));
            question.bind(3,
                          answer.typed ? std::optional<std::int64_t>(*answer.typed) : std::nullopt);
            question.bind(4, std::int64_t{answer.right});
            question.bind(5, std::int64_t{std::max(1, fullPower - answer.responseMs / tickMs)});
            question.bind(6, std::int64_t{answer.responseMs});
            question.run();
            ++written.questions;
        }
    }
    database.execute("COMMIT");
    written.writeSeconds = secondsSince(writeStart);

    const auto migrateStart = SteadyClock::now();
    history::migrate(database);
    written.migrateSeconds = secondsSince(migrateStart);
    written.characterAnswers = writeCharacterYear(database, shape);
    database.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    return written;
}

} // namespace bench
