#include "ui/qt/desktop_beep.h"

#include <QApplication>

#ifdef KESTROVA_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace qtui {

#ifdef KESTROVA_HAVE_CANBERRA

// A canberra context made on the first beep and kept while it works; null otherwise.
struct DesktopBeep::SoundContext {
    ca_context* context = nullptr;
    bool tried = false;

    ~SoundContext() {
        if (context)
            ca_context_destroy(context);
    }

    ca_context* get() {
        if (!tried) {
            tried = true;
            if (ca_context_create(&context) != CA_SUCCESS)
                context = nullptr;
            else
                ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Kestrova", nullptr);
        }
        return context;
    }

    // A machine without a working sound output fails every time, and canberra's backends
    // complain on the console each time they try: after one failure the context is dropped
    // and the fallback beep serves for the rest of the run.
    bool play() {
        ca_context* c = get();
        if (!c)
            return false;
        if (ca_context_play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                            "Wrong answer", nullptr) == CA_SUCCESS)
            return true;
        ca_context_destroy(context);
        context = nullptr;
        return false;
    }
};

#else

struct DesktopBeep::SoundContext {
    bool play() { return false; }
};

#endif

DesktopBeep::DesktopBeep() : sound_(std::make_unique<SoundContext>()) {}

DesktopBeep::~DesktopBeep() = default;

void DesktopBeep::play() {
    if (!sound_->play())
        QApplication::beep();
}

} // namespace qtui
