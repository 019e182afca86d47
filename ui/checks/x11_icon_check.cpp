// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on a real X server with an argument it does not know, and checks that its
// window still opens and that the window's icon property (_NET_WM_ICON, which task bars and window
// switchers read) holds exactly the given pictures, pixel for pixel: the caption's shield and the
// warrior in the sizes a task bar asks for. ICON.png@N stands for the picture centred on a clear
// square of N × N pixels.
// Usage: x11_icon_check PROGRAM CAPTION ICON.png[@N]...   (with DISPLAY set)
#include <X11/Xatom.h>

#include <QImage>
#include <QString>
#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/x11_probe.h"

namespace {

using namespace std::chrono_literals;

bool Fail(const std::string& what) {
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    return false;
}

// The property's images: width, height, then width × height ARGB pixels each, every 32-bit
// item held in a long.
std::vector<QImage> WindowIcons(Display* display, Window window) {
    const Atom netWmIcon = XInternAtom(display, "_NET_WM_ICON", False);
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<QImage> icons;
    if (XGetWindowProperty(display, window, netWmIcon, 0, LONG_MAX, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return icons;
    }
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= count;) {
        const auto width = static_cast<int>(items[at]), height = static_cast<int>(items[at + 1]);
        at += 2;
        const auto pixels = static_cast<unsigned long>(width) * static_cast<unsigned long>(height);
        if (width <= 0 || height <= 0 || at + pixels > count) {
            break;
        }
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                icon.setPixel(x, y, static_cast<QRgb>(items[at++] & 0xFFFFFFFFu));
            }
        }
        icons.push_back(icon);
    }
    XFree(data);
    return icons;
}

// Fully transparent pixels may keep any colour; every other pixel must match exactly.
bool SamePicture(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return false;
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = expected.pixel(x, y);
            if (a != b && (qAlpha(a) != 0 || qAlpha(b) != 0)) {
                return false;
            }
        }
    }
    return true;
}

QImage ExpectedPicture(const std::string& argument) {
    const auto at = argument.find('@');
    QImage picture = QImage(QString::fromStdString(argument.substr(0, at)), "png")
                         .convertToFormat(QImage::Format_ARGB32);
    if (at == std::string::npos || picture.isNull()) {
        return picture;
    }
    const int side = std::stoi(argument.substr(at + 1));
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(0);
    const int left = (side - picture.width()) / 2, top = (side - picture.height()) / 2;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            square.setPixel(left + x, top + y, picture.pixel(x, y));
        }
    }
    return square;
}

bool CheckIcons(Display* display, Window window, const std::vector<std::string>& files) {
    const std::vector<QImage> shown = WindowIcons(display, window);
    std::printf("_NET_WM_ICON holds %zu images:", shown.size());
    for (const QImage& icon : shown) {
        std::printf(" %dx%d", icon.width(), icon.height());
    }
    std::printf("\n");
    bool ok = shown.size() == files.size() ||
              Fail("expected " + std::to_string(files.size()) + " images");
    for (const std::string& file : files) {
        const QImage expected = ExpectedPicture(file);
        if (expected.isNull()) {
            ok = Fail("cannot read " + file);
            continue;
        }
        bool found = false;
        for (const QImage& icon : shown) {
            found = found || SamePicture(icon, expected);
        }
        if (!found) {
            ok = Fail("no image in _NET_WM_ICON is " + file);
        }
    }
    return ok;
}

bool Run(const std::string& program, const std::string& caption,
         const std::vector<std::string>& files) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return Fail("cannot open the X display");
    }
    // An option the program does not know is ignored: the window opens all the same.
    const auto child = x11probe::Spawn(program, {"--no-such-option"});
    if (!child) {
        XCloseDisplay(display);
        return Fail("cannot start the program");
    }
    const auto window = x11probe::WaitForMappedWindow(display, caption, 10s);
    bool ok = window ? CheckIcons(display, *window, files)
                     : Fail("no window captioned \"" + caption + "\"");
    if (window) {
        x11probe::SendDeleteWindow(display, *window);
    }
    const auto exit = x11probe::WaitForExit(*child, 10s);
    if (!exit) {
        kill(*child, SIGKILL);
        x11probe::WaitForExit(*child, 10s);
        ok = Fail("the program did not end after WM_DELETE_WINDOW");
    } else if (exit->code != 0) {
        ok = Fail("the program exited with code " + std::to_string(exit->code));
    }
    XCloseDisplay(display);
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PROGRAM CAPTION ICON.png[@N]...\n", argv[0]);
        return 2;
    }
    const bool ok = Run(argv[1], argv[2], std::vector<std::string>(argv + 3, argv + argc));
    std::puts(ok ? "window icons: passed" : "window icons: failed");
    return ok ? 0 : 1;
}
