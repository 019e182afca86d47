// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <future>

#include "program_version.h"  // generated at configure time
#include "ui/Unit1.h"
#include "ui/command_line.h"
#include "ui/display_connection.h"
#include "ui/pictures.h"

int main(int argc, char* argv[]) {
    // --help and --version need no display.
    if (const auto answer = CommandLineAnswer(argc, argv)) {
        return PrintAnswer(*answer);
    }
    // Reading the font configuration and decoding the pictures are the longest steps before the
    // first paint that need no display. They run on a second core while Qt connects to it; Qt
    // then finds the font configuration loaded.
    std::future<TPictures> pictures = std::async(std::launch::async, [] {
        FcInit();
        return DecodePictures();
    });
    const auto application = ConnectToDisplay(argc, argv);
    const TPictures decoded = pictures.get();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(
        form::ApplicationId.data(), static_cast<qsizetype>(form::ApplicationId.size())));
    // Made the application's font before anything measures text, so no other face is loaded.
    QApplication::setFont(TForm1::FormFont());
    TForm1 Form1(decoded);
    Form1.show();
    return QApplication::exec();
}
