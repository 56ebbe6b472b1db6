#include "bench/progress_parts.h"

#include "bench/statistics.h"
#include "history/progress_query.h"
#include "progress/progress_view.h"
#include "progress/qt/progress_window.h"

#include <QApplication>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

template <class Work> double medianMs(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto started = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
    }
    return median(times);
}

} // namespace

ProgressParts timeProgressParts(const std::filesystem::path& file, int runs) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "progress_window_bench";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);

    ProgressParts parts;
    history::ProgressSummary summary;
    parts.readMs = medianMs(runs, [&] { summary = history::readProgress(file); });
    if (summary.totals.answers == 0)
        throw std::runtime_error("the history read as empty");
    parts.paintMs = medianMs(runs, [&] {
        progress_qt::renderProgress(progress::makeProgressView(summary, progress_qt::localTimeMs));
    });
    return parts;
}

} // namespace bench
