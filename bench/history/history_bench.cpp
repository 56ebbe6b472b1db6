// The history's costs, without a window: recording an answer on an empty and on a year-long
// history, what waiting for the disk would add, the file's size per question, opening the
// history and the check of its pages that opening makes, reading the progress summary from a
// year of drilling, and choosing the characters drill's next character after a year of its
// answers.
#include "base/letters.h"
#include "bench/history/year_history.h"
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "character_drill/drilled_characters.h"
#include "characters/character_chooser.h"
#include "history/character_replay.h"
#include "history/damaged_history.h"
#include "history/database.h"
#include "history/history_recorder.h"
#include "history/history_writer.h"
#include "history/progress_query.h"
#include "tools/temporary_folder/temporary_folder.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int answersRecorded = 2000;
constexpr int progressReads = 9;
constexpr int opens = 5;
constexpr int checkpoints = 5;
constexpr double answerGoalMicroseconds = 1000;  // the typed answer's own goal
constexpr double sameCostRatio = 1.25;           // a year-long history against an empty one
constexpr double progressGoalMilliseconds = 500; // half the progress window's first second
// The characters drill reads its past answers before its first question, beside its window's
// first frame.
constexpr double replayGoalMilliseconds = 50;
// Choosing the next character and taking its answer, between two questions of the drill: met
// by the longest in the thread's processor time, which the shared machine's other processes do
// not lengthen.
constexpr double choiceGoalMicroseconds = 1000;
constexpr int charactersChosen = 2000;

double microsecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count();
}

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

// The processor time of the calling thread, which a busy machine's other processes do not add
// to as they do to the real time.
double threadProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
    double processorMedian = 0;
};

Spread spreadOf(const std::vector<double>& values, const std::vector<double>& processor = {}) {
    return {percentile(values, 0.5), percentile(values, 0.99),
            *std::max_element(values.begin(), values.end()), bench::median(processor)};
}

std::string describe(const Spread& spread) {
    return bench::fixed(spread.median, 0) + " µs, " + bench::fixed(spread.processorMedian, 0) +
           " µs of processor (99th percentile " + bench::fixed(spread.p99, 0) + " µs, longest " +
           bench::fixed(spread.max, 0) + " µs)";
}

// Between two answers a drill paints, runs its timers and waits: the processor's caches hold
// other things when the next answer is recorded. Touching this much memory stands for that.
constexpr std::size_t otherWorkBytes = 16 * 1024 * 1024;
constexpr std::size_t cacheLine = 64;
constexpr auto pauseBetweenAnswers = std::chrono::milliseconds(1);

void doOtherWork(std::vector<unsigned char>& memory) {
    for (std::size_t at = 0; at < memory.size(); at += cacheLine)
        ++memory[at];
}

// One drill's answers through the recorder the program uses, each timed alone, with other work
// and a pause between them: an answer every question, right mostly, a wrong one and a timeout
// now and then.
Spread recordAnswers(const std::filesystem::path& file) {
    std::vector<unsigned char> otherMemory(otherWorkBytes);
    history::HistoryRecorder recorder(file, [](const std::string& line) {
        throw std::runtime_error("the history reported: " + line);
    });
    recorder.open();
    // In the drill the opening, on its own thread, is over long before the first answer.
    if (!recorder.recording())
        throw std::runtime_error("the history was not opened");
    recorder.drillStarted(46371.5, 0);
    std::vector<double> costs;
    std::vector<double> processor;
    for (int i = 0; i < answersRecorded; ++i) {
        const char16_t asked = LetterTable[static_cast<std::size_t>(i) % LetterTable.size()];
        const std::int64_t opened = i * 900'000LL;
        recorder.questionOpened(asked, opened);
        JudgedAnswer answer{.asked = asked,
                            .typed = i % 10 == 9 ? u'q' : asked,
                            .right = i % 10 != 9,
                            .powerLeft = 95,
                            .judgedAt = opened + 600'000 + (i % 37) * 1000,
                            .scoreAfter = 95 * i,
                            .level = i / 20,
                            .drilledMs = i * 900LL};
        if (i % 50 == 49)
            answer.typed = std::nullopt;
        doOtherWork(otherMemory);
        std::this_thread::sleep_for(pauseBetweenAnswers);
        const double processorStart = threadProcessorMicroseconds();
        const auto start = SteadyClock::now();
        recorder.answerJudged(answer);
        costs.push_back(microsecondsSince(start));
        processor.push_back(threadProcessorMicroseconds() - processorStart);
    }
    return spreadOf(costs, processor);
}

// A commit made the way the recorder makes it, but told to wait for the disk every time.
Spread recordAnswersWaitingForTheDisk(const std::filesystem::path& file) {
    history::HistoryWriter writer(file);
    writer.database().execute("PRAGMA synchronous = FULL");
    std::vector<double> costs;
    std::vector<double> processor;
    std::optional<std::int64_t> drill;
    history::DrillRow row;
    history::QuestionRow question;
    question.asked = 'a';
    question.typed = u'a';
    question.right = true;
    for (int i = 0; i < answersRecorded / 10; ++i) {
        row.finalScore = i;
        question.responseMs = 700 + i % 500;
        const double processorStart = threadProcessorMicroseconds();
        const auto start = SteadyClock::now();
        drill = writer.writeAnswer(drill, row, question);
        costs.push_back(microsecondsSince(start));
        processor.push_back(threadProcessorMicroseconds() - processorStart);
    }
    return spreadOf(costs, processor);
}

// What SQLite's own copy of the log back into the file would put inside one commit on the
// drill's thread: a log of checkpointPages pages, copied and flushed.
double checkpointMicroseconds(const std::filesystem::path& file) {
    std::vector<double> costs;
    for (int run = 0; run < checkpoints; ++run) {
        history::Database database(file, history::OpenMode::readWriteCreate);
        database.execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        int logPages = 0;
        // Told the log's size after each commit; SQLite's own copying back is off meanwhile.
        sqlite3_wal_hook(
            database.handle(),
            [](void* pages, sqlite3*, const char*, int now) {
                *static_cast<int*>(pages) = now;
                return SQLITE_OK;
            },
            &logPages);
        history::Statement insert(database, "INSERT INTO question (drill_id, asked, typed, "
                                            "right, power_left, response_ms) "
                                            "VALUES (1, ?, 97, 1, 90, ?)");
        for (int i = 0; logPages < history::HistoryWriter::checkpointPages; ++i) {
            insert.bind(1, std::string_view(&"abcdefghijklmnopqrstuvwy"[i % 24], 1));
            insert.bind(2, std::int64_t{300 + (i * 7919) % 5000});
            insert.run();
        }
        const auto start = SteadyClock::now();
        sqlite3_wal_checkpoint_v2(database.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
        costs.push_back(microsecondsSince(start));
        std::cerr << "copying back " << logPages << " log pages: " << costs.back() << " µs\n";
    }
    return bench::median(costs);
}

double openMicroseconds(const std::filesystem::path& file) {
    const auto start = SteadyClock::now();
    history::HistoryRecorder recorder(file, [](const std::string& line) {
        throw std::runtime_error("the history reported: " + line);
    });
    recorder.open();
    if (!recorder.recording())
        throw std::runtime_error("the history was not opened");
    return microsecondsSince(start);
}

// The check of every page the writer makes before its first write, alone.
double checkMicroseconds(const std::filesystem::path& file) {
    const auto start = SteadyClock::now();
    history::Database database(file, history::readingModeFor(file));
    history::checkIntact(database);
    return microsecondsSince(start);
}

struct CharacterChoice {
    double replayMs = 0; // the past answers into a new chooser, median
    Spread costs;        // next() and record() of one question
    double longestProcessorMicroseconds = 0;
    int drilledStep = 0; // where the year's answers had brought the chooser
};

// The year's past answers replayed into a chooser as the window does when it is made, a drill
// begun the next day, then questions chosen and answered one after the other, right as often as
// in the year, with the caches cold as after the drill's painting and waiting between two
// questions.
CharacterChoice chooseCharacters(const std::vector<PastCharacterAnswer>& past) {
    const character_drill::DrilledCharacters drilled(characters::CodeStyle::Cangjie3);
    // The drill of the day after the year's last answer, the characters then due first.
    const double nextDay = past.back().judgedAt + 1;
    std::vector<double> replays;
    for (int run = 0; run < progressReads; ++run) {
        const auto start = SteadyClock::now();
        characters::CharacterChooser replayed(drilled.entries());
        character_drill::replayPastAnswers(replayed, drilled, past);
        replayed.beginDrill(nextDay);
        replays.push_back(microsecondsSince(start) / 1000);
    }
    characters::CharacterChooser chooser(drilled.entries());
    character_drill::replayPastAnswers(chooser, drilled, past);
    chooser.beginDrill(nextDay);

    const auto rights =
        std::ranges::count_if(past, [](const auto& answer) { return answer.right; });
    std::bernoulli_distribution answeredRight(static_cast<double>(rights) /
                                              static_cast<double>(past.size()));
    std::mt19937 random(2026);
    std::vector<unsigned char> otherMemory(otherWorkBytes);
    std::vector<double> costs;
    std::vector<double> processor;
    for (int question = 0; question < charactersChosen; ++question) {
        const bool right = answeredRight(random);
        doOtherWork(otherMemory);
        const double processorStart = threadProcessorMicroseconds();
        const auto start = SteadyClock::now();
        const std::size_t asked = chooser.next();
        chooser.record({.item = asked,
                        .right = right,
                        .responseMs = past.back().responseMs,
                        .dateTimeDays = nextDay});
        costs.push_back(microsecondsSince(start));
        processor.push_back(threadProcessorMicroseconds() - processorStart);
    }
    return {bench::median(replays), spreadOf(costs, processor),
            *std::max_element(processor.begin(), processor.end()), chooser.drilledStep()};
}

void copyHistory(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

} // namespace

int main() {
    try {
        scratch::TemporaryFolder folder;
        const auto year = folder / "year.sqlite";
        const bench::YearHistory written = bench::writeYearHistory(year);
        const auto bytes = static_cast<double>(std::filesystem::file_size(year));
        std::cerr << written.questions << " questions written in " << written.writeSeconds
                  << " s, tallied in " << written.migrateSeconds << " s, " << bytes << " bytes\n";

        // Reading the progress summary from the year.
        std::vector<double> reads;
        history::ProgressSummary summary;
        for (int run = 0; run < progressReads; ++run) {
            const auto start = SteadyClock::now();
            summary = history::readProgress(year);
            reads.push_back(microsecondsSince(start) / 1000);
        }
        if (summary.totals.answers == 0)
            throw std::runtime_error("the year's progress read as empty");
        const double readMs = bench::median(reads);

        // The character answers of Cangjie 3 replayed for the choice of the next character.
        std::vector<double> replays;
        std::vector<PastCharacterAnswer> past;
        for (int run = 0; run < progressReads; ++run) {
            const auto start = SteadyClock::now();
            past = history::readPastCharacterAnswers(year, 3);
            replays.push_back(microsecondsSince(start) / 1000);
        }
        if (past.empty())
            throw std::runtime_error("the year's character answers read as none");
        const std::size_t replayed = past.size();
        const double replayMs = bench::median(replays);
        const CharacterChoice choice = chooseCharacters(past);

        // Recording on an empty history and on a copy of the year.
        const Spread onEmpty = recordAnswers(folder / "empty.sqlite");
        copyHistory(year, folder / "year-recorded.sqlite");
        const Spread onYear = recordAnswers(folder / "year-recorded.sqlite");
        const Spread waitingForDisk = recordAnswersWaitingForTheDisk(folder / "synchronous.sqlite");
        copyHistory(year, folder / "checkpointed.sqlite");
        const double checkpoint = checkpointMicroseconds(folder / "checkpointed.sqlite");

        std::vector<double> newOpens;
        std::vector<double> yearOpens;
        std::vector<double> yearChecks;
        for (int run = 0; run < opens; ++run) {
            newOpens.push_back(
                openMicroseconds(folder / ("new-" + std::to_string(run) + ".sqlite")));
            yearOpens.push_back(openMicroseconds(year));
            yearChecks.push_back(checkMicroseconds(year));
        }

        bench::printRow({"History: recording an answer on an empty history (committed on the "
                         "drill's thread, caches cold)",
                         describe(onEmpty), "< 1 ms with the typed answer",
                         onEmpty.median < answerGoalMicroseconds});
        bench::printRow({"History: recording an answer on a year-long history (1.5 M questions)",
                         describe(onYear) + "; " + bench::fixed(onYear.median / onEmpty.median, 2) +
                             " × the empty history's",
                         "≤ " + bench::fixed(sameCostRatio, 2) + " × the empty history's",
                         onYear.median <= sameCostRatio * onEmpty.median});
        bench::printRow({"History: the same commit waiting for the disk (synchronous = FULL, "
                         "not used)",
                         describe(waitingForDisk), "none (explains the choice)", true});
        bench::printRow(
            {"History: copying a 1000-page log back into the file (done on its own "
             "thread)",
             bench::fixed(checkpoint, 0) + " µs (median of " + std::to_string(checkpoints) + ")",
             "none (kept off the drill's thread)", true});
        bench::printRow({"History: file size per question, year-long history",
                         bench::fixed(bytes / static_cast<double>(written.questions), 1) +
                             " bytes (" + bench::fixed(bytes / 1048576.0, 1) + " MiB for " +
                             std::to_string(written.questions) + " questions)",
                         "none (say it)", true});
        bench::printRow(
            {"History: reading the progress summary from the year-long history",
             bench::fixed(readMs, 1) + " ms (median of " + std::to_string(progressReads) + ")",
             "< " + bench::fixed(progressGoalMilliseconds, 0) + " ms",
             readMs < progressGoalMilliseconds});
        bench::printRow(
            {"History: replaying the Cangjie 3 character answers of the year (" +
                 std::to_string(replayed) + " of " + std::to_string(written.characterAnswers) + ")",
             bench::fixed(replayMs, 1) + " ms (median of " + std::to_string(progressReads) + ")",
             "< " + bench::fixed(replayGoalMilliseconds, 0) + " ms",
             replayMs < replayGoalMilliseconds});
        bench::printRow(
            {"Characters: choosing the next character and taking its answer after the year's "
             "Cangjie 3 answers (next() and record(), " +
                 std::to_string(charactersChosen) + " questions, caches cold)",
             describe(choice.costs) + ", longest in processor time " +
                 bench::fixed(choice.longestProcessorMicroseconds, 0) +
                 " µs; the answers replayed into the chooser in " +
                 bench::fixed(choice.replayMs, 1) + " ms (median of " +
                 std::to_string(progressReads) + "), grade step " +
                 std::to_string(choice.drilledStep) + " drilled",
             "≤ " + bench::fixed(choiceGoalMicroseconds, 0) + " µs",
             choice.longestProcessorMicroseconds <= choiceGoalMicroseconds});
        bench::printRow({"History: opening it after the first frame (on its own thread), new / "
                         "year-long",
                         bench::fixed(bench::median(newOpens) / 1000, 1) + " ms / " +
                             bench::fixed(bench::median(yearOpens) / 1000, 1) + " ms (median of " +
                             std::to_string(opens) + ")",
                         "none (off the drill's thread; the first answer waits for it)", true});
        bench::printRow({"History: of which checking every page of the year-long history before "
                         "the first write (quick_check, " +
                             bench::fixed(bytes / 1048576.0, 1) + " MiB)",
                         bench::fixed(bench::median(yearChecks) / 1000, 1) + " ms (median of " +
                             std::to_string(opens) + ")",
                         "none (say it)", true});
        bench::printRow({"History: tallying a year-long history of the first layout (once, "
                         "on upgrading)",
                         bench::fixed(written.migrateSeconds, 1) + " s", "none (say it)", true});
    } catch (const std::exception& failure) {
        std::cerr << "history_bench: " << failure.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
