// The drill's real window as the program shows it, with the score set to SCORE before every
// question, so that every question counts down at that level's pace; for the processor figure
// at the fastest pace on a real X server. Each question's pace goes to standard error.
//
//     held_level_window SCORE
#include "bench/pace_probe.h"
#include "drill/form1.h"
#include "ui/qt/qt_runtime.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: held_level_window SCORE\n", stderr);
        return EXIT_FAILURE;
    }
    const long long score = std::atoll(argv[1]);
    qtui::prepareQtPlatform();
    QApplication application(argc, argv);
    qtui::QtRuntime runtime;
    TForm1 form(runtime);
    bench::PaceProbe probe(
        form, [score] { return score; },
        [](const bench::QuestionTiming& timing) {
            std::fprintf(stderr, "%d ms/tick: question %.1f ms, per tick %.0f us late\n",
                         timing.interval, timing.lengthMs, timing.meanLateUs);
        });
    form.create();
    runtime.show(form);
    return QApplication::exec();
}
