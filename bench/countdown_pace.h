#pragma once

#include "bench/pace_probe.h"

#include <functional>
#include <vector>

class TForm1;

namespace bench {

// The countdown's pace on a real window and its runtime: unanswered questions at the slowest
// and at the fastest pace, each question's length compared with 98 ticks of its interval. The
// caller runs the window's event loop; quit ends it once every pace has its questions.
class CountdownPace {
public:
    CountdownPace(TForm1& form, int questions, std::function<void()> quit);

    // Enough for the intro, the first question and every timed one, twice over.
    int timeoutMilliseconds() const;
    // One row of the benchmark table a pace; platform names the runtime in the rows.
    void report(const char* platform) const;

private:
    struct Pace {
        const char* level;
        long long score; // set before each question, so every question runs at this level
        int interval;    // ms per tick the level sets
        std::vector<double> ratios;
    };
    Pace& current();
    void questionDone(const QuestionTiming& timing);

    int questions_;
    std::function<void()> quit_;
    std::vector<Pace> paces_;
    std::size_t done_ = 0; // paces with all their questions
    PaceProbe probe_;
};

// --questions N, else the default count.
int questionsFromArguments(int argc, char* argv[]);

} // namespace bench
