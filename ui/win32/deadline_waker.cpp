#include "ui/win32/deadline_waker.h"

#include <cstdio>

namespace win32ui {

namespace {

// How far ahead of the deadline the timer goes off at most, and at first, and the share of the
// recent wake-ups it is to be early for. Measured under Wine from the timer's expiry to the
// message's dispatch: 40 to 400 us on a quiet machine; on a busy one a median of 800 us, 1.5 ms
// for nine in ten, now and then 10 ms. Each late wake-up lengthens a countdown period by as much
// (with a median lead of at most 1 ms, 0.5 % at 60 ms a tick on a quiet machine), so the lead
// covers nine wake-ups in ten, for a spin of a few hundred microseconds a tick.
constexpr ui::Instant longestWakeLead = 3000;
constexpr double earlyWakeUps = 0.9;
// Windows 10 1803 and later; MinGW-w64's headers do not name it yet.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// Waitable timers count in 100-nanosecond units; a negative due time is relative.
constexpr LONGLONG timerUnitsPerMicrosecond = 10;

// The system timer's ticks a plain waitable timer wakes at, while the waker lives.
constexpr UINT systemTimerPeriod = 1; // ms

// timeBeginPeriod or timeEndPeriod, from winmm, which is loaded only where a plain timer needs
// it: Windows 10 1803 and later have the high-resolution timer, and the library's pages are
// spared.
using TimePeriodCall = UINT(WINAPI*)(UINT period);
TimePeriodCall timePeriodCall(const char* name) {
    static const HMODULE winmm = LoadLibraryW(L"winmm.dll");
    const FARPROC call = winmm ? GetProcAddress(winmm, name) : nullptr;
    return reinterpret_cast<TimePeriodCall>(reinterpret_cast<void*>(call));
}

void spinUntil(ui::Instant deadline) {
    while (monotonicMicroseconds() < deadline) {
    }
}

} // namespace

ui::Instant monotonicMicroseconds() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    constexpr LONGLONG microsecondsPerSecond = 1'000'000;
    // Whole seconds and the rest apart, so the product cannot overflow.
    return now.QuadPart / frequency * microsecondsPerSecond +
           now.QuadPart % frequency * microsecondsPerSecond / frequency;
}

DeadlineWaker::DeadlineWaker(HWND window, UINT message)
    : window_(window), message_(message), changed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      timer_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                    TIMER_ALL_ACCESS)),
      wakeLead_(longestWakeLead, earlyWakeUps) {
    // Before Windows 10 1803 there is no high-resolution timer; a plain one wakes at the system
    // timer's ticks, which are made a millisecond apart meanwhile.
    if (!timer_) {
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        const TimePeriodCall speedUp = timePeriodCall("timeBeginPeriod");
        systemTimerSped_ = timer_ && speedUp && speedUp(systemTimerPeriod) == TIMERR_NOERROR;
    }
    if (!changed_ || !timer_) {
        std::fputs("kestrova: no waitable timer could be made; the drill's timers do not run\n",
                   stderr);
        return;
    }
    worker_ = std::thread([this] { run(); });
}

DeadlineWaker::~DeadlineWaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (changed_)
        SetEvent(changed_);
    if (worker_.joinable())
        worker_.join();
    if (timer_)
        CloseHandle(timer_);
    if (changed_)
        CloseHandle(changed_);
    if (systemTimerSped_)
        if (const TimePeriodCall slowDown = timePeriodCall("timeEndPeriod"))
            slowDown(systemTimerPeriod);
}

void DeadlineWaker::wakeAt(std::optional<ui::Instant> deadline) {
    {
        std::lock_guard lock(mutex_);
        if (deadline == deadline_ && !postedFor_)
            return;
        deadline_ = deadline;
        postedFor_.reset();
    }
    if (changed_)
        SetEvent(changed_);
}

bool DeadlineWaker::deadlineCame() {
    ui::Instant deadline = 0;
    {
        std::lock_guard lock(mutex_);
        if (!deadline_ || !postedFor_)
            return false;
        deadline = *deadline_;
        wakeLead_.record(monotonicMicroseconds() - *postedFor_);
    }
    spinUntil(deadline);
    return true;
}

void DeadlineWaker::run() {
    // The thread only waits and posts; on a busy machine it should be the first to run when its
    // timer goes off.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    for (;;) {
        std::optional<ui::Instant> deadline;
        ui::Instant lead = 0;
        {
            std::lock_guard lock(mutex_);
            if (stopping_)
                return;
            if (!postedFor_)
                deadline = deadline_;
            lead = wakeLead_.lead();
        }
        if (!deadline) {
            WaitForSingleObject(changed_, INFINITE);
            continue;
        }
        const ui::Instant wakeAt = *deadline - lead;
        const ui::Instant wait = wakeAt - monotonicMicroseconds();
        if (wait > 0) {
            LARGE_INTEGER due{};
            due.QuadPart = -wait * timerUnitsPerMicrosecond;
            SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE);
            const HANDLE events[] = {changed_, timer_};
            if (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
                CancelWaitableTimer(timer_);
                continue;
            }
        }
        {
            std::lock_guard lock(mutex_);
            // Changed while the timer ran: start again with the new deadline.
            if (stopping_ || deadline_ != deadline || postedFor_)
                continue;
            postedFor_ = wakeAt;
        }
        PostMessageW(window_, message_, 0, 0);
    }
}

} // namespace win32ui
