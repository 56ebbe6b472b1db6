#pragma once

#include "practice/practice_answer.h"
#include "practice/practice_chooser.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

// A learner in virtual time for the chooser's tests: each item is missed with its own
// probability, and a right answer lowers that probability by a factor (1: no learning). A
// missed item with a confusion is answered with its partner. Right answers take rightMs (slower
// items more), wrong ones wrongMs; each question takes two seconds of the clock.
namespace practice_test {

struct Learner {
    std::vector<double> error = {};
    double learnsBy = 1;
    std::map<std::size_t, std::size_t> confusedWith = {};
    std::map<std::size_t, std::int64_t> slowItemMs = {};
    std::int64_t rightMs = 800;
    std::int64_t wrongMs = 1200;

    practice::PracticeAnswer answer(std::size_t item, double nowDays, std::mt19937& random) {
        const bool right = std::bernoulli_distribution(1 - error.at(item))(random);
        practice::PracticeAnswer given{.item = item, .right = right, .dateTimeDays = nowDays};
        if (right) {
            const auto slow = slowItemMs.find(item);
            given.responseMs = slow == slowItemMs.end() ? rightMs : slow->second;
            error[item] *= learnsBy;
        } else {
            given.responseMs = wrongMs;
            if (const auto partner = confusedWith.find(item); partner != confusedWith.end())
                given.typedItem = partner->second;
        }
        return given;
    }

    double meanError() const {
        double sum = 0;
        for (const double e : error)
            sum += e;
        return sum / static_cast<double>(error.size());
    }
};

inline constexpr double FirstDay = 46'000.4;
inline constexpr double QuestionDays = 2.0 / 86'400;

// Asks questions of the learner through the chooser; returns the items asked in order.
struct Drive {
    practice::PracticeChooser& chooser;
    Learner& learner;
    std::mt19937 learnerRandom{7};
    double nowDays = FirstDay;
    std::vector<std::size_t> asked = {};

    std::size_t ask() {
        const std::size_t item = chooser.next();
        chooser.record(learner.answer(item, nowDays, learnerRandom));
        asked.push_back(item);
        nowDays += QuestionDays;
        return item;
    }
    void ask(std::size_t questions) {
        for (std::size_t i = 0; i < questions; ++i)
            ask();
    }
};

inline std::vector<double> errors(std::size_t items, double error,
                                  const std::map<std::size_t, double>& others = {}) {
    std::vector<double> all(items, error);
    for (const auto& [item, itsError] : others)
        all.at(item) = itsError;
    return all;
}

} // namespace practice_test
