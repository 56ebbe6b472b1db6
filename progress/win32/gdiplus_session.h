#pragma once

#include <windows.h>

namespace progress_win32 {

// GDI+ started for as long as it lives, for the window's anti-aliased shapes.
class GdiplusSession {
public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool started() const { return token_ != 0; }

private:
    ULONG_PTR token_ = 0;
};

} // namespace progress_win32
