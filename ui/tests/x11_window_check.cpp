// Starts the program on a real X server, waits for its window, checks where and how large it
// maps, closes it as a window manager does (WM_DELETE_WINDOW) and checks the exit code.
// Usage: x11_window_check PROGRAM   (with DISPLAY set)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

constexpr const char* Caption = "Brivolt 1.01";
constexpr int ClientWidth = 656, ClientHeight = 509;  // 664 × 536 less the frame of a desktop
constexpr int DesignedX = 214, DesignedY = 165;

std::string WindowName(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return name;
}

std::optional<Window> FindMappedWindow(Display* display) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (WindowName(display, children[i]) == Caption &&
                XGetWindowAttributes(display, children[i], &attributes) != 0 &&
                attributes.map_state == IsViewable) {
                found = children[i];
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

bool Fail(const char* what) {
    std::fprintf(stderr, "FAIL: %s\n", what);
    return false;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::optional<int> WaitForExit(pid_t child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

bool CheckWindow(Display* display, Window window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    Window child;
    int x = 0, y = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    std::printf("window mapped at %d,%d, %d x %d\n", x, y, attributes.width, attributes.height);
    if (attributes.width != ClientWidth || attributes.height != ClientHeight) {
        return Fail("the window does not have its designed size");
    }
    if (x != DesignedX || y != DesignedY) {
        return Fail("the window is not at its designed position");
    }
    return true;
}

bool Run(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return Fail("cannot open the X display");
    }
    pid_t child = 0;
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        return Fail("cannot start the program");
    }
    std::optional<Window> window;
    for (int tries = 0; tries < 500 && !window; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        window = FindMappedWindow(display);
    }
    bool ok = window ? CheckWindow(display, *window) : Fail("no window captioned \"Brivolt 1.01\" appeared");
    if (window) {
        SendDeleteWindow(display, *window);
    }
    const std::optional<int> exitCode = WaitForExit(child, std::chrono::seconds(10));
    if (!exitCode) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ok = Fail("the program did not end after WM_DELETE_WINDOW");
    } else if (*exitCode != 0) {
        std::fprintf(stderr, "exit code %d\n", *exitCode);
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
