/*
 * Finds X windows by caption and reports where they lie on the screen. windowCaption takes
 * _NET_WM_NAME as it is, else decodes WM_NAME from Latin-1, UTF-8 or another encoding through
 * Xlib. The find functions walk the tree depth first from the root: they test each viewable
 * window's caption, then descend into it. A single sync at the end discards errors from windows
 * that vanished during the walk.
 */
#include "tools/screen_driver/window_lookup.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

namespace screen_driver {

namespace {

struct Property {
    Atom type = None;
    std::string bytes;
};

std::optional<Property> readProperty(XConnection& x, Window window, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    // At most 4096 32-bit units, 16384 bytes, are fetched; anything beyond that stays unread in
    // remaining.
    constexpr long maxLongs = 4096;
    const int status =
        XGetWindowProperty(x.display(), window, name, 0, maxLongs, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
    // Only 8-bit data is taken. A property the window lacks comes back with type None.
    if (status != Success || type == None || format != 8) {
        if (data)
            XFree(data);
        return std::nullopt;
    }
    Property property{type, std::string(reinterpret_cast<char*>(data), count)};
    XFree(data);
    return property;
}

std::string latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    for (const unsigned char c : latin1) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Bytes 0x80 to 0xFF take two bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
            // 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// WM_NAME comes as Latin-1 STRING, UTF8_STRING or COMPOUND_TEXT.
std::string decodeTextProperty(XConnection& x, const Property& property) {
    const Atom utf8String = XInternAtom(x.display(), "UTF8_STRING", False);
    if (property.type == utf8String)
        return property.bytes;
    if (property.type == XA_STRING)
        return latin1ToUtf8(property.bytes);
    // Other types, such as COMPOUND_TEXT, go through Xlib. Only the first string of the list is
    // kept, and a failed conversion gives an empty caption.
    XTextProperty text{reinterpret_cast<unsigned char*>(const_cast<char*>(property.bytes.data())),
                       property.type, 8, property.bytes.size()};
    char** list = nullptr;
    int count = 0;
    std::string decoded;
    if (Xutf8TextPropertyToTextList(x.display(), &text, &list, &count) >= Success && count > 0)
        decoded = list[0];
    if (list)
        XFreeStringList(list);
    return decoded;
}

bool isViewable(XConnection& x, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(x.display(), window, &attributes) &&
           attributes.map_state == IsViewable;
}

std::vector<Window> children(XConnection& x, Window window) {
    Window root = None, parent = None;
    Window* list = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(x.display(), window, &root, &parent, &list, &count) && list)
        result.assign(list, list + count);
    if (list)
        XFree(list);
    return result;
}

template <class CaptionTest>
std::optional<Window> findBelow(XConnection& x, Window window, const CaptionTest& matches) {
    // XQueryTree lists children bottom first in stacking order, so among matches at one level the
    // lowest window is returned.
    for (const Window child : children(x, window)) {
        if (!isViewable(x, child))
            continue;
        if (matches(windowCaption(x, child)))
            return child;
        // A window manager puts each top-level window into a frame of its own.
        if (const auto found = findBelow(x, child, matches))
            return found;
    }
    return std::nullopt;
}

template <class CaptionTest>
std::optional<Window> findFromRoot(XConnection& x, const CaptionTest& matches) {
    const auto found = findBelow(x, x.root(), matches);
    x.syncAndTakeError(); // windows that vanished during the walk were simply passed over
    return found;
}

} // namespace

std::string windowCaption(XConnection& x, Window window) {
    const Atom netWmName = XInternAtom(x.display(), "_NET_WM_NAME", False);
    if (const auto name = readProperty(x, window, netWmName))
        return name->bytes;
    if (const auto name = readProperty(x, window, XA_WM_NAME))
        return decodeTextProperty(x, *name);
    return {};
}

std::optional<Window> findWindowByCaption(XConnection& x, const std::string& caption) {
    return findFromRoot(x, [&](const std::string& shown) { return shown == caption; });
}

std::optional<Window> findWindowByCaptionStart(XConnection& x, const std::string& start) {
    return findFromRoot(x, [&](const std::string& shown) { return shown.starts_with(start); });
}

std::optional<ui::Rect> windowGeometry(XConnection& x, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display(), window, &attributes))
        return std::nullopt;
    int left = 0, top = 0;
    Window child = None;
    // Translating the origin (0, 0) into root coordinates gives the window's position on the
    // screen, even when it sits inside a window manager's frame.
    if (!XTranslateCoordinates(x.display(), window, x.root(), 0, 0, &left, &top, &child))
        return std::nullopt;
    return ui::Rect{left, top, attributes.width, attributes.height};
}

} // namespace screen_driver
