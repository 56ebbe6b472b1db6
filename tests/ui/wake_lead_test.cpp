// How far ahead of a deadline a waker arms its timer, from the wake-ups it has seen.
#include "ui/wake_lead.h"

#include <gtest/gtest.h>

namespace {

TEST(WakeLead, StartsAtTheLongestLeadThenFollowsTheRecentWakeUps) {
    struct Case {
        const char* name;
        double share;
        ui::Instant expected;
    };
    // Sixteen recent latencies: 20, 30, ... 160 us, and one far above the longest lead, which
    // counts as the longest.
    const Case cases[] = {
        {"median", 0.5, 100},
        {"nine in ten", 0.9, 160},
        {"all", 1.0, 300},
    };
    for (const Case& c : cases) {
        ui::WakeLead lead(300, c.share);
        EXPECT_EQ(lead.lead(), 300) << c.name;
        for (ui::Instant latency = 20; latency <= 160; latency += 10)
            lead.record(latency);
        lead.record(5000);
        EXPECT_EQ(lead.lead(), c.expected) << c.name;
    }
}

TEST(WakeLead, ForgetsAllButTheLastSixteenWakeUpsAndNeverLeadsNegatively) {
    ui::WakeLead lead(300);
    for (int i = 0; i < 16; ++i)
        lead.record(250);
    for (int i = 0; i < 16; ++i)
        lead.record(-40);
    EXPECT_EQ(lead.lead(), 0);
}

} // namespace
