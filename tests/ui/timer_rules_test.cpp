#include "tests/support/manual_clock.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::ManualClock;

constexpr ui::Instant ms(int milliseconds) {
    return milliseconds * ui::microsecondsPerMillisecond;
}

class TimerRules : public ::testing::Test {
protected:
    // Moves the clock to each deadline up to the target and fires what is due there.
    void advanceTo(ui::Instant target) { clock.advanceTo(scheduler, target); }

    // Binds a handler that records the timer's name each time it fires.
    void record(ui::Timer& timer, std::string name) {
        timer.setOnTimer([this, name](ui::Timer&) { fired.push_back(name); });
    }

    ManualClock clock;
    ui::Scheduler scheduler{clock};
    std::vector<std::string> fired;
};

TEST_F(TimerRules, EnablingRestartsThePeriodButEnablingAgainDoesNot) {
    ui::Timer timer(scheduler, {100, false});
    timer.setOnTimer([](ui::Timer&) {});
    clock.now = ms(40);
    timer.setEnabled(true);
    EXPECT_EQ(scheduler.deadlineOf(timer), ms(140));

    clock.now = ms(90);
    timer.setEnabled(true);
    EXPECT_EQ(scheduler.deadlineOf(timer), ms(140)) << "enabling an enabled timer changed it";

    timer.setEnabled(false);
    EXPECT_EQ(scheduler.deadlineOf(timer), std::nullopt);
    timer.setEnabled(true);
    EXPECT_EQ(scheduler.deadlineOf(timer), ms(190)) << "disable then enable must restart";
}

TEST_F(TimerRules, ChangingTheIntervalOfAnEnabledTimerRestartsIt) {
    ui::Timer timer(scheduler, {100, true});
    timer.setOnTimer([](ui::Timer&) {});
    clock.now = ms(30);
    timer.setInterval(100);
    EXPECT_EQ(scheduler.deadlineOf(timer), ms(100)) << "the same interval must change nothing";
    timer.setInterval(50);
    EXPECT_EQ(scheduler.deadlineOf(timer), ms(80));

    timer.setEnabled(false);
    timer.setInterval(20);
    EXPECT_EQ(scheduler.deadlineOf(timer), std::nullopt) << "a disabled timer stays unarmed";
}

TEST_F(TimerRules, TimersWithoutHandlerOrIntervalAreNeverArmed) {
    ui::Timer idle(scheduler, {1000, true});
    ui::Timer zero(scheduler, {0, true});
    zero.setOnTimer([](ui::Timer&) {});
    EXPECT_EQ(scheduler.nextDeadline(), std::nullopt);

    idle.setOnTimer([](ui::Timer&) {});
    EXPECT_EQ(scheduler.deadlineOf(idle), ms(1000)) << "binding a handler arms an enabled timer";
}

TEST_F(TimerRules, DueTimersFireInDeadlineOrderTiesInArmingOrder) {
    ui::Timer late(scheduler, {30, false});
    record(late, "late");
    ui::Timer tieFirst(scheduler, {20, false});
    record(tieFirst, "tie-first");
    ui::Timer tieSecond(scheduler, {20, false});
    record(tieSecond, "tie-second");
    ui::Timer early(scheduler, {10, false});
    record(early, "early");
    late.setEnabled(true);
    tieFirst.setEnabled(true);
    tieSecond.setEnabled(true);
    early.setEnabled(true);

    clock.now = ms(35); // everything is overdue: one pass fires them in order
    scheduler.runDue();
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "tie-first", "tie-second", "late"}));
}

TEST_F(TimerRules, APeriodicTimerFiresOncePerIntervalAndAPassAlwaysEnds) {
    ui::Timer periodic(scheduler, {25, false});
    record(periodic, "tick");
    periodic.setEnabled(true);
    advanceTo(ms(100));
    EXPECT_EQ(fired.size(), 4u);

    clock.now = ms(1000); // far overdue: still one tick per pass, not a burst
    scheduler.runDue();
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(scheduler.deadlineOf(periodic), ms(1025));
}

TEST_F(TimerRules, AHandlerThatDisablesAnotherDueTimerStopsItFiring) {
    ui::Timer victim(scheduler, {10, false});
    record(victim, "victim");
    ui::Timer first(scheduler, {10, false});
    first.setOnTimer([&](ui::Timer&) {
        fired.push_back("first");
        victim.setEnabled(false);
    });
    first.setEnabled(true);
    victim.setEnabled(true);
    advanceTo(ms(10));
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
}

TEST_F(TimerRules, AHandlerOnTheStackIsNotEnteredAgainByItsOwnTimer) {
    int depth = 0;
    int maxDepth = 0;
    int entries = 0;
    ui::Timer other(scheduler, {5, false});
    record(other, "other");
    ui::Timer nested(scheduler, {10, true});
    nested.setOnTimer([&](ui::Timer&) {
        ++entries;
        maxDepth = std::max(maxDepth, ++depth);
        if (entries == 1) {
            // A nested event loop inside the handler: time passes, other timers fire.
            other.setEnabled(true);
            advanceTo(clock.now + ms(50));
        }
        --depth;
    });
    advanceTo(ms(10));
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GE(fired.size(), 9u) << "the nested loop must still fire other timers";
}

TEST_F(TimerRules, DisableFirstEnableLastCountsThePeriodFromTheEndOfTheTick) {
    std::vector<ui::Instant> ticks;
    ui::Timer timer(scheduler, {200, true});
    timer.setOnTimer([&](ui::Timer& self) {
        self.setEnabled(false);
        ticks.push_back(clock.now);
        clock.now += ms(3); // the handler's own time
        self.setEnabled(true);
    });
    advanceTo(ms(1000));
    EXPECT_EQ(ticks, (std::vector<ui::Instant>{ms(200), ms(403), ms(606), ms(809)}));
}

TEST_F(TimerRules, DestroyingAnArmedTimerDisarmsIt) {
    {
        ui::Timer shortLived(scheduler, {10, false});
        record(shortLived, "gone");
        shortLived.setEnabled(true);
    }
    EXPECT_EQ(scheduler.nextDeadline(), std::nullopt);
    advanceTo(ms(100));
    EXPECT_TRUE(fired.empty());
}

// A manual clock that counts how often the scheduler tells it where to wake.
struct CountingClock : ManualClock {
    void wakeAt(std::optional<ui::Instant> deadline) override {
        ++calls;
        ManualClock::wakeAt(deadline);
    }
    int calls = 0;
};

// Three timers with handlers: the earliest due at 50 ms, a later one at 200 ms, a spare one
// disabled with 20 ms.
struct ThreeTimers {
    ThreeTimers() {
        for (ui::Timer* timer : {&first, &later, &spare})
            timer->setOnTimer([](ui::Timer&) {});
        clock.calls = 0;
    }

    CountingClock clock;
    ui::Scheduler scheduler{clock};
    ui::Timer first{scheduler, {50, true}};
    ui::Timer later{scheduler, {200, true}};
    ui::Timer spare{scheduler, {20, false}};
};

// The clock is told once for each change of the earliest deadline: at once outside a pass, once
// at the end of a pass however many timers the pass and its handlers re-arm.
TEST(SchedulerWakeUps, TheClockIsToldOnlyWhenTheEarliestDeadlineChanges) {
    struct Case {
        const char* name;
        std::function<void(ThreeTimers&)> change;
        int calls;
        std::optional<ui::Instant> wake;
    };
    const Case cases[] = {
        {"arming a timer due after the earliest",
         [](ThreeTimers& t) {
             t.spare.setInterval(300);
             t.spare.setEnabled(true);
         },
         0, ms(50)},
        {"restarting a later timer's period", [](ThreeTimers& t) { t.later.setInterval(100); }, 0,
         ms(50)},
        {"disarming a later timer", [](ThreeTimers& t) { t.later.setEnabled(false); }, 0, ms(50)},
        {"arming a timer due before the earliest", [](ThreeTimers& t) { t.spare.setEnabled(true); },
         1, ms(20)},
        {"disarming the earliest", [](ThreeTimers& t) { t.first.setEnabled(false); }, 1, ms(200)},
        {"restarting the earliest's period",
         [](ThreeTimers& t) {
             t.clock.now = ms(10);
             t.first.setInterval(60);
         },
         1, ms(70)},
        {"a pass that finds nothing due",
         [](ThreeTimers& t) {
             t.clock.now = ms(10);
             t.scheduler.runDue();
         },
         0, ms(50)},
        {"a countdown tick: re-armed by its pass, disabled and enabled again by its handler",
         [](ThreeTimers& t) {
             t.first.setOnTimer([&t](ui::Timer& self) {
                 self.setEnabled(false);
                 t.clock.now += ms(3);
                 self.setEnabled(true);
             });
             t.clock.runNext(t.scheduler);
         },
         1, ms(103)},
        {"a handler that arms an earlier timer and disarms a later one",
         [](ThreeTimers& t) {
             t.first.setOnTimer([&t](ui::Timer&) {
                 t.spare.setEnabled(true);
                 t.later.setEnabled(false);
             });
             t.clock.runNext(t.scheduler);
         },
         1, ms(70)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ThreeTimers timers;
        c.change(timers);
        EXPECT_EQ(timers.clock.calls, c.calls);
        EXPECT_EQ(timers.clock.wake, c.wake);
    }
}

// A handler's changes wait for the end of its pass, unless it runs a nested event loop: the loop
// needs the clock told of them as it starts, and of its own events' changes as they come.
TEST(SchedulerWakeUps, ANestedEventLoopInAHandlerIsToldAsItStartsAndAsItsEventsComeIn) {
    ThreeTimers t;
    int callsBeforeTheLoop = -1;
    std::optional<ui::Instant> wakeAsTheLoopStarts;
    std::optional<ui::Instant> wakeAfterAnEventInTheLoop;
    t.first.setOnTimer([&](ui::Timer&) {
        t.spare.setEnabled(true); // due at 70 ms
        callsBeforeTheLoop = t.clock.calls;
        ui::Scheduler::NestedEventLoop loop(t.scheduler);
        wakeAsTheLoopStarts = t.clock.wake;
        t.later.setInterval(10); // an event in the loop: due at 60 ms
        wakeAfterAnEventInTheLoop = t.clock.wake;
    });
    t.clock.runNext(t.scheduler);
    EXPECT_EQ(callsBeforeTheLoop, 0) << "the pass told the clock before its end";
    EXPECT_EQ(wakeAsTheLoopStarts, ms(70));
    EXPECT_EQ(wakeAfterAnEventInTheLoop, ms(60));
    EXPECT_EQ(t.clock.calls, 2) << "the pass told again what the loop had told";
    EXPECT_EQ(t.clock.wake, ms(60));
}

} // namespace
