// The practice's choice of the next item after a year of answers replayed: the replay itself,
// which a drill does once before its first question, and each next item with its answer taken,
// between two questions. For the radicals' 24 items and for as many items as a characters drill.
#include "bench/result_table.h"
#include "bench/statistics.h"
#include "practice/practice_chooser.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double nextItemGoalMicroseconds = 1000;
constexpr int repetitions = 9;
constexpr std::size_t yearAnswers = 100'000;
constexpr int yearDays = 365;
constexpr std::size_t radicals = 24;
constexpr std::size_t characters = 5000;
constexpr double firstDay = 46'000.4;

// A year of daily drills: each item with its own error rate, now and then answered with another
// item, answers of 0.5 to 2.5 s.
std::vector<practice::PracticeAnswer> yearOfAnswers(std::size_t items) {
    std::mt19937 random(2026);
    std::vector<double> error(items);
    for (double& e : error)
        e = std::uniform_real_distribution<double>(0.02, 0.4)(random);
    std::uniform_int_distribution<std::size_t> item(0, items - 1);
    std::uniform_int_distribution<std::int64_t> responseMs(500, 2500);
    const std::size_t perDay = yearAnswers / yearDays;
    std::vector<practice::PracticeAnswer> answers;
    answers.reserve(yearAnswers);
    for (std::size_t i = 0; i < yearAnswers; ++i) {
        const std::size_t asked = item(random);
        const bool right = std::bernoulli_distribution(1 - error[asked])(random);
        const double when = firstDay + static_cast<double>(i / perDay) +
                            static_cast<double>(i % perDay) * 2.0 / 86'400;
        answers.push_back({asked, right, responseMs(random), when,
                           right ? std::nullopt : std::optional(item(random))});
    }
    return answers;
}

struct Year {
    std::size_t items;
    std::vector<practice::PracticeAnswer> answers;
};

Year& yearOf(std::size_t items) {
    static std::map<std::size_t, Year> years;
    auto [year, made] = years.try_emplace(items);
    if (made)
        year->second = {items, yearOfAnswers(items)};
    return year->second;
}

void ReplayYear(benchmark::State& state, std::size_t items) {
    const Year& year = yearOf(items);
    std::mt19937 random(1);
    for (auto _ : state) {
        practice::PracticeChooser chooser(items, random);
        chooser.replay(year.answers);
        benchmark::DoNotOptimize(chooser.weakness(0));
    }
}

void NextAfterYear(benchmark::State& state, std::size_t items) {
    const Year& year = yearOf(items);
    std::mt19937 random(1);
    practice::PracticeChooser chooser(items, random);
    chooser.replay(year.answers);
    double now = year.answers.back().dateTimeDays + 1;
    chooser.beginDrill(now);
    std::int64_t responseMs = 500;
    for (auto _ : state) {
        const std::size_t item = chooser.next();
        responseMs = 500 + (responseMs + 733) % 2000;
        chooser.record({item, responseMs % 7 != 0, responseMs, now});
        now += 2.0 / 86'400;
    }
}

struct PracticeBenchmark {
    const char* name;
    void (*function)(benchmark::State&, std::size_t);
    std::size_t items;
    const char* figure;
    std::optional<double> goalMicroseconds;
};

const std::array<PracticeBenchmark, 4> practiceBenchmarks{{
    {"ReplayYearRadicals", ReplayYear, radicals,
     "Practice: a year of answers (100,000) replayed, 24 radicals", std::nullopt},
    {"NextAfterYearRadicals", NextAfterYear, radicals,
     "Practice: the next radical chosen and its answer taken after a year replayed",
     nextItemGoalMicroseconds},
    {"ReplayYearCharacters", ReplayYear, characters,
     "Practice: a year of answers (100,000) replayed, 5,000 characters", std::nullopt},
    {"NextAfterYearCharacters", NextAfterYear, characters,
     "Practice: the next of 5,000 characters chosen and its answer taken after a year replayed",
     nextItemGoalMicroseconds},
}};

// Shows Google Benchmark's own report on standard error and keeps each repetition's time.
class RepetitionReporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<double>> microseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                microseconds[run.run_name.function_name].push_back(run.GetAdjustedRealTime());
    }
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    for (const PracticeBenchmark& practice : practiceBenchmarks)
        benchmark::RegisterBenchmark(practice.name, practice.function, practice.items)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(repetitions);
    RepetitionReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const PracticeBenchmark& practice : practiceBenchmarks) {
        const auto times = reporter.microseconds.find(practice.name);
        const bool ran = times != reporter.microseconds.end();
        const double median = ran ? bench::median(times->second) : 0;
        const std::optional<double> goal = practice.goalMicroseconds;
        bench::printRow(
            {practice.figure,
             ran ? bench::fixed(median, 1) + " µs (median of " +
                       std::to_string(times->second.size()) + " runs)"
                 : "did not run",
             goal ? "≤ " + bench::fixed(*goal, 0) + " µs" : "none (explains a drill's start)",
             ran && (!goal || median <= *goal)});
    }
    return EXIT_SUCCESS;
}
