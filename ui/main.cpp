// SPDX-License-Identifier: GPL-3.0-or-later
#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <cstdio>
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
    const form::TPlanOptions plans = form::PlanOptions(argc, argv);
    if (!plans.Error.empty()) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(form::ProgramName.size()),
                     form::ProgramName.data(), plans.Error.c_str());
        return 2;
    }
    if (plans.Print) {  // for scripts: no display, no window
        return PrintPlanResult(*plans.Print, plans.Json);
    }
    argc = form::WithoutPlanOptions(argc, argv);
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
    if (plans.Open) {
        ReportIgnored(Form1.OpenPlan(*plans.Open));
    }
    Form1.show();
    return QApplication::exec();
}
