// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/x11_probe.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstddef>
#include <thread>

// Drives another program through its window: starts the process, polls the X server for a window
// by title, judges its pixels, asks it to close and reaps it. The functions share no state; the
// caller carries the pid, the display connection and the window id from one to the next. Both
// waits poll against a steady-clock deadline, so changes to the system time do not alter them.
extern char** environ;

namespace x11probe {
namespace {

// Returns an empty string when the property is absent or is not of type UTF8_STRING. The length of
// 1024 counts 32-bit units, so at most 4096 bytes of a title are read.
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

bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes;
    // IsViewable also requires every ancestor to be mapped, which a mapped window alone does not
    // guarantee.
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Reads 32-bit pixels straight from the buffer (the common case) and falls back to XGetPixel.
unsigned long Brightness(XImage* image, int x, int y) {
    unsigned long pixel;
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst) {
        const auto* row = reinterpret_cast<const unsigned char*>(image->data) +
                          static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        const unsigned char* p = row + static_cast<std::ptrdiff_t>(x) * 4;
        // The bytes lie in the order blue, green, red, and the fourth is ignored. The sum returned
        // below runs from 0 for black to 765 for white.
        pixel = p[0] | (p[1] << 8) | (static_cast<unsigned long>(p[2]) << 16);
    } else {
        pixel = XGetPixel(image, x, y);
    }
    return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
}

}  // namespace

std::optional<pid_t> Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    // The pointers borrow the callers' strings, which outlive the spawn call. By convention the
    // first entry is the program itself, and a null pointer must end the list.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // The path is used as given, without a search in PATH. The child inherits this process's
    // environment, DISPLAY included, and stays a zombie after it ends until WaitForExit collects
    // it.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return child;
}

std::optional<Window> FindMappedWindow(Display* display, const std::string& caption) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    std::optional<Window> found;
    // Only direct children of the root are examined, from the bottom of the stacking order up, so
    // the lowest of several matches wins.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
        for (unsigned int i = 0; i < count && !found; ++i) {
            if (WindowName(display, children[i]) == caption && IsShown(display, children[i])) {
                found = children[i];
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

std::optional<Window> WaitForMappedWindow(Display* display, const std::string& caption,
                                          std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The limit is tested before each look, so a zero limit returns nothing without querying the
    // server.
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto window = FindMappedWindow(display, caption)) {
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::nullopt;
}

bool LooksPainted(Display* display, Window window, int darkCount) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    // The window must be viewable and lie wholly on the screen, or the server answers with a
    // BadMatch error.
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    // The background is judged on a sparse grid; the text needs every pixel, but only until
    // enough dark ones are found. Polling must stay light, or it slows the server it watches.
    long light = 0, sampled = 0;
    for (int y = 0; y < image->height; y += 4) {
        for (int x = 0; x < image->width; x += 4) {
            // Light means an average above 160 per channel, a sum over 480; dark, further down,
            // means an average below 64, a sum under 192.
            light += Brightness(image, x, y) > 3 * 160 ? 1 : 0;
            ++sampled;
        }
    }
    int dark = 0;
    // At least three quarters of the samples must be light: a 400 × 300 window gives 7500 samples
    // and needs 5625. Otherwise the loop does not run, dark stays 0 and a positive darkCount is
    // not reached.
    for (int y = 0; y < image->height && dark < darkCount && 4 * light >= 3 * sampled; ++y) {
        for (int x = 0; x < image->width && dark < darkCount; ++x) {
            dark += Brightness(image, x, y) < 3 * 64 ? 1 : 0;
        }
    }
    XDestroyImage(image);
    return dark >= darkCount;
}

void SendDeleteWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 makes Xlib take the data as longs, even where a long has 64 bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window. That client
    // decides whether to close, so sending proves nothing about its exit.
    XSendEvent(display, window, False, NoEventMask, &event);
    // No reply is awaited, so without the flush the request could stay in Xlib's output buffer.
    XFlush(display);
}

std::optional<TExit> WaitForExit(pid_t child, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        rusage usage{};
        // WNOHANG yields 0 while the child runs. A match also reaps it, so a pid can be collected
        // only once.
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            // An exit with code 3 gives 3, and a death by signal 9 gives 137.
            return TExit{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                         usage.ru_maxrss, cpu, usage.ru_minflt + usage.ru_majflt};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

}  // namespace x11probe
