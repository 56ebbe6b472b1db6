// Writes a year-long history for benchmarks: make_year_history FILE
#include "bench/history/year_history.h"

#include "history/database.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: make_year_history FILE\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        const bench::YearHistory written = bench::writeYearHistory(argv[1]);
        std::printf("%lld questions written in %.1f s, tallied in %.1f s\n",
                    static_cast<long long>(written.questions), written.writeSeconds,
                    written.migrateSeconds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_year_history: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
