#include "tests/support/manual_clock.h"
#include "ui/scheduler.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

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

} // namespace
