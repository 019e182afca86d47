// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on a real X server, waits for its window, checks where and how large it
// maps, closes it as a window manager does (WM_DELETE_WINDOW) and checks the exit code.
// Usage: x11_window_check PROGRAM   (with DISPLAY set)
#include <csignal>
#include <cstdio>
#include <string>

#include "form/form_layout.h"
#include "program_version.h"
#include "tools/x11_probe.h"

namespace {

using namespace std::chrono_literals;

const std::string Caption(form::FormCaption);

bool Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return false;
}

bool CheckPlacement(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("window mapped at %d,%d, %d x %d\n", x, y, attributes.width, attributes.height);
    // A desktop draws its own frame round the client area.
    if (attributes.width != form::DesignedClientArea.Width ||
        attributes.height != form::DesignedClientArea.Height) {
        return Fail("the window does not have its designed size");
    }
    if (x != form::DesignedWindow.Left || y != form::DesignedWindow.Top) {
        return Fail("the window is not at its designed position");
    }
    return true;
}

bool Run(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return Fail("cannot open the X display");
    }
    const auto child = x11probe::Spawn(program);
    if (!child) {
        return Fail("cannot start the program");
    }
    const auto window = x11probe::WaitForMappedWindow(display, Caption, 10s);
    bool ok = window ? CheckPlacement(display, *window)
                     : Fail(("no window captioned \"" + Caption + "\"").c_str());
    if (window) {
        x11probe::SendDeleteWindow(display, *window);
    }
    const auto exit = x11probe::WaitForExit(*child, 10s);
    if (!exit) {
        kill(*child, SIGKILL);
        ok = Fail("the program did not end after WM_DELETE_WINDOW");
    } else if (exit->code != 0) {
        std::fprintf(stderr, "exit code %d\n", exit->code);
        ok = Fail("the program did not exit with code 0");
    }
    XCloseDisplay(display);
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    const bool ok = Run(argv[1]);
    std::puts(ok ? "real window: passed" : "real window: failed");
    return ok ? 0 : 1;
}
