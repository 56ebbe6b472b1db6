#pragma once

#include "ui/clock.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace ui {

// How far ahead of a deadline a waker arms its system timer: as far as the given share of the
// last wake-up latencies (from the armed expiry to the waker running), by default the median,
// at most the longest lead it is made with, which is also where it starts. With the median,
// half the wake-ups come a little early and wait on the clock, half a little late, by about the
// spread of the latencies either way, instead of spinning away most of a fixed lead on every
// tick where the machine wakes faster than that; a larger share spins longer and comes late
// less often.
class WakeLead {
public:
    explicit WakeLead(Instant longest, double share = 0.5)
        : longest_(longest),
          rank_(std::min(static_cast<std::size_t>(share * remembered), remembered - 1)) {
        latencies_.fill(longest);
    }

    Instant lead() const {
        std::array<Instant, remembered> sorted = latencies_;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank_),
                         sorted.end());
        return sorted[rank_];
    }

    void record(Instant latency) {
        latencies_[next_] = std::clamp<Instant>(latency, 0, longest_);
        next_ = (next_ + 1) % latencies_.size();
    }

private:
    static constexpr std::size_t remembered = 16;
    Instant longest_;
    std::size_t rank_;
    std::array<Instant, remembered> latencies_{};
    std::size_t next_ = 0;
};

} // namespace ui
