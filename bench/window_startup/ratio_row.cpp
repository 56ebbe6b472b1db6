// A figure compared as the median of its per-run ratios, printed as a row of the table.
#include "bench/window_startup/ratio_row.h"

#include "bench/result_table.h"
#include "bench/statistics.h"

namespace window_startup {

namespace {

// The median of the per-run ratios, with the two medians it compares.
std::string ratioText(const std::vector<double>& ratios, const std::vector<double>& drillValues,
                      const std::vector<double>& otherValues, double scale, const char* unit,
                      int runs) {
    return bench::fixed(bench::median(ratios), 2) + " (median of " + std::to_string(runs) +
           " runs); " + bench::fixed(bench::median(drillValues) / scale, 1) + " " + unit +
           " against " + bench::fixed(bench::median(otherValues) / scale, 1) + " " + unit;
}

std::vector<double> ratios(const std::vector<double>& drillValues,
                           const std::vector<double>& otherValues) {
    std::vector<double> result;
    for (std::size_t i = 0; i < drillValues.size(); ++i)
        result.push_back(drillValues[i] / otherValues[i]);
    return result;
}

} // namespace

void printRatio(const std::string& name, const std::vector<double>& drillValues,
                const std::vector<double>& otherValues, double scale, const char* unit,
                std::optional<double> goal) {
    const std::vector<double> perRun = ratios(drillValues, otherValues);
    const double ratio = bench::median(perRun);
    const int runs = static_cast<int>(perRun.size());
    bench::printRow({name, ratioText(perRun, drillValues, otherValues, scale, unit, runs),
                     goal ? "≤ " + bench::fixed(*goal, 2) : "none (reference)",
                     !goal || ratio <= *goal});
}

} // namespace window_startup
