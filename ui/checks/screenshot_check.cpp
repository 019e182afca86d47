// SPDX-License-Identifier: GPL-3.0-or-later
// Looks for the painted window in a screenshot of the whole screen: the window's background colour
// must fill most of an area at least as large as the window's designed client area, and drawn
// text and lines must show dark inside it. Before the window paints, the screen shows only the
// desktop.
// Usage: screenshot_check SCREENSHOT.png
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdio>

#include "form/form_layout.h"

namespace {

bool IsLight(QRgb pixel) { return qGray(pixel) >= 200; }
bool IsDark(QRgb pixel) { return qGray(pixel) < 80; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int width = form::DesignedClientArea.Width, height = form::DesignedClientArea.Height;
    if (screen.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }

    // The window's background: the commonest light colour on the screen.
    QHash<QRgb, long> lightCounts;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (const QRgb pixel = screen.pixel(x, y); IsLight(pixel)) {
                ++lightCounts[pixel];
            }
        }
    }
    QRgb background = 0;
    long backgroundCount = 0;
    for (auto it = lightCounts.cbegin(); it != lightCounts.cend(); ++it) {
        if (it.value() > backgroundCount) {
            background = it.key();
            backgroundCount = it.value();
        }
    }
    QRect window;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == background) {
                window |= QRect(x, y, 1, 1);
            }
        }
    }
    long dark = 0;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            dark += IsDark(screen.pixel(x, y)) ? 1 : 0;
        }
    }

    std::printf("background %s over %ld pixels, spanning %dx%d at %d,%d; %ld dark pixels in it\n",
                qPrintable(QColor(background).name()), backgroundCount, window.width(),
                window.height(), window.x(), window.y(), dark);
    const long area = static_cast<long>(width) * height;
    const bool painted = backgroundCount >= area / 2 && window.width() >= width &&
                         window.height() >= height && dark >= 1000;
    std::puts(painted ? "the window is painted" : "no painted window of that size");
    return painted ? 0 : 1;
}
