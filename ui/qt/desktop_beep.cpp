#include "ui/qt/desktop_beep.h"

#include <QApplication>

#include <optional>

#ifdef KESTROVA_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif

namespace qtui {

#ifdef KESTROVA_HAVE_CANBERRA

namespace {

// libcanberra and the sound libraries it brings are loaded at the first beep, not at start:
// the first wrong answer comes long after the window shows, and most runs of a good learner
// need none. Once loaded it stays for the program's life.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;
};

constexpr const char* canberraLibrary = "libcanberra.so.0";

template <class Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library's functions; nullopt where it is not installed.
std::optional<Canberra> loadCanberra() {
    void* library = dlopen(canberraLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    Canberra canberra;
    if (resolve(library, "ca_context_create", canberra.create) &&
        resolve(library, "ca_context_destroy", canberra.destroy) &&
        resolve(library, "ca_context_change_props", canberra.changeProps) &&
        resolve(library, "ca_context_play", canberra.play))
        return canberra;
    dlclose(library);
    return std::nullopt;
}

} // namespace

// A canberra context made on the first beep and kept while it works; null otherwise.
struct DesktopBeep::SoundContext {
    std::optional<Canberra> canberra;
    ca_context* context = nullptr;
    bool tried = false;

    ~SoundContext() {
        if (context)
            canberra->destroy(context);
    }

    ca_context* get() {
        if (!tried) {
            tried = true;
            canberra = loadCanberra();
            if (!canberra || canberra->create(&context) != CA_SUCCESS)
                context = nullptr;
            else
                canberra->changeProps(context, CA_PROP_APPLICATION_NAME, "Kestrova", nullptr);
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
        if (canberra->play(c, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                           "Wrong answer", nullptr) == CA_SUCCESS)
            return true;
        canberra->destroy(context);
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
