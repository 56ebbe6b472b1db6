// Drives the whole window with long seeded streams of random events in virtual time and checks
// the drill's invariants after every one. A failure names its seed; set KESTROVA_RANDOM_SEED to
// replay just that one. KESTROVA_RANDOM_SEEDS and KESTROVA_RANDOM_EVENTS make the run longer.
#include "base/drill_texts.h"
#include "base/letters.h"
#include "drill/drill_state.h"
#include "drill/form1.h"
#include "tests/support/lit_keys.h"
#include "tests/support/virtual_runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::VirtualRuntime;

long long setting(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

bool isDecimal(const std::u16string& text) {
    if (text.empty() || text.size() > 18)
        return false;
    const std::size_t first = text[0] == u'-' ? 1 : 0;
    return first < text.size() &&
           std::all_of(text.begin() + first, text.end(),
                       [](char16_t ch) { return ch >= u'0' && ch <= u'9'; }) &&
           (text[first] != u'0' || text.size() == first + 1);
}

std::string ascii(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// One run of the window under one seed's stream of events.
class RandomDrill {
public:
    explicit RandomDrill(unsigned seed) : random(seed) { runtime.attach(form); }

    void run(long long eventCount) {
        watchHandlers();
        form.create();
        form.activate();
        while (events < eventCount && !runtime.closed() && failure.empty())
            randomEvent(0);
    }

    long long events = 0;
    long long questions = 0;
    std::string failure;

private:
    static constexpr int maxNesting = 2;

    // Wraps each timer's handler to see any re-entry and to follow the rounds of questions.
    void watchHandlers() {
        watch(form.timSpeed, &TForm1::timSpeedTimer);
        watch(form.timClick, &TForm1::timClickTimer);
        watch(form.timMove, &TForm1::timMoveTimer);
        watch(form.timPass, &TForm1::timPassTimer);
        watch(form.timQtn, &TForm1::timQtnTimer);
        watch(form.timResponse, &TForm1::timResponseTimer);
    }

    void watch(ui::Timer& timer, void (TForm1::*handler)(ui::Component*)) {
        timer.setOnTimer([this, handler](ui::Timer& sender) {
            if (++depth[&sender] > 1)
                fail("a timer's handler was entered again by its own timer");
            (form.*handler)(&sender);
            --depth[&sender];
            if (handler == &TForm1::timSpeedTimer)
                followRound();
        });
    }

    // The questions since the pools were last full must be distinct radicals; when the pools
    // fill again the round must have asked every radical once.
    // Every question draws from the pool, abandoned ones included, so a round is always a
    // permutation of the table.
    void followRound() {
        asked += form.Q.caption();
        ++questions;
        if (LetterPool.size() != RadicalTable.size()) {
            if (asked.size() + LetterPool.size() != RadicalTable.size())
                fail("the pool and the questions asked in this round do not add up");
            return;
        }
        std::u16string round = asked;
        std::u16string table = RadicalTable;
        std::sort(round.begin(), round.end());
        std::sort(table.begin(), table.end());
        if (round != table)
            fail("a round did not ask every radical exactly once");
        asked.clear();
    }

    char16_t randomKey() {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 55)
            return static_cast<char16_t>(u'a' + std::uniform_int_distribution<int>(0, 25)(random));
        if (kind < 62)
            return static_cast<char16_t>(u'A' + std::uniform_int_distribution<int>(0, 25)(random));
        if (kind < 67)
            return escapeKey;
        if (kind < 77)
            return static_cast<char16_t>(std::uniform_int_distribution<int>(0, 31)(random));
        return static_cast<char16_t>(std::uniform_int_distribution<int>(0, 0xFFFF)(random));
    }

    void randomEvent(int nesting) {
        if (runtime.closed())
            return;
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 50) {
            const char16_t key = randomKey();
            if (key == escapeKey)
                scriptBox(nesting);
            form.typeCharacter(key);
        } else if (kind < 95) {
            runtime.advance(std::uniform_int_distribution<int>(0, 400)(random));
        } else {
            runtime.advance(std::uniform_int_distribution<int>(0, 25'000)(random));
        }
        ++events;
        checkInvariants();
    }

    // The box that ESC opens is answered OK, Cancel or closed, sometimes after nested events.
    void scriptBox(int nesting) {
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 15)
            return; // no answer scripted: the box is closed, which counts as Cancel
        VirtualRuntime::BoxAnswer answer;
        answer.ok = kind < 17;
        if (nesting < maxNesting) {
            const int nested = std::uniform_int_distribution<int>(0, 3)(random);
            answer.whileOpen = [this, nesting, nested] {
                for (int i = 0; i < nested; ++i)
                    randomEvent(nesting + 1);
            };
        }
        runtime.answerNextBox(std::move(answer));
    }

    void checkInvariants() {
        if (!isDecimal(form.txtScore.caption()) || captionNumber(form.txtScore) < 0)
            fail("score caption is not a decimal integer of at least 0: " +
                 ascii(form.txtScore.caption()));
        const long long power = captionNumber(form.txtConst);
        if (!isDecimal(form.txtConst.caption()) || power < 1 || power > 99)
            fail("power caption out of 1..99: " + ascii(form.txtConst.caption()));
        static const std::regex clock("[0-9]{2,}:[0-9]{2}");
        if (!std::regex_match(ascii(form.txtTimePass.caption()), clock))
            fail("clock caption malformed: " + ascii(form.txtTimePass.caption()));
        if (LetterPool.size() != RadicalPool.size())
            fail("the pools are not parallel");
        for (std::size_t i = 0; i < LetterPool.size(); ++i) {
            const auto position = LetterTable.find(LetterPool[i]);
            if (position == std::u16string::npos || RadicalTable[position] != RadicalPool[i])
                fail("a pool letter does not sit beside its radical");
            if (LetterPool.find(LetterPool[i], i + 1) != std::u16string::npos)
                fail("a letter is twice in the pool");
        }
        if (testing_support::litKeys(form.imgKeyboard.bitmap()).size() > 1)
            fail("more than one key is lit");
    }

    void fail(const std::string& what) {
        if (failure.empty())
            failure = what;
    }

    std::mt19937 random;
    VirtualRuntime runtime;
    TForm1 form{runtime};
    std::map<const ui::Timer*, int> depth;
    std::u16string asked;
};

TEST(RandomEvents, TheDrillKeepsItsInvariantsUnderRandomEventStreams) {
    const long long seeds = setting("KESTROVA_RANDOM_SEEDS", 40);
    const long long eventsPerSeed = setting("KESTROVA_RANDOM_EVENTS", 5000);
    const long long onlySeed = setting("KESTROVA_RANDOM_SEED", -1);
    long long totalEvents = 0;
    long long totalQuestions = 0;
    for (long long seed = 1; seed <= seeds; ++seed) {
        if (onlySeed >= 0 && seed != onlySeed)
            continue;
        RandomDrill drill(static_cast<unsigned>(seed));
        drill.run(eventsPerSeed);
        EXPECT_TRUE(drill.failure.empty())
            << "seed " << seed << " after " << drill.events << " events: " << drill.failure
            << " (replay with KESTROVA_RANDOM_SEED=" << seed << ")";
        totalEvents += drill.events;
        totalQuestions += drill.questions;
    }
    EXPECT_GT(totalQuestions, seeds) << "the streams must reach the questions";
    std::printf("random events: %lld events, %lld questions over %lld seeds\n", totalEvents,
                totalQuestions, seeds);
}

} // namespace
