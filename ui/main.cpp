#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    // Reading the font configuration is the longest single step before the first paint. It runs
    // on a second core while Qt connects to the display; Qt then finds it done.
    std::thread fontConfiguration([] { FcInit(); });
    QApplication application(argc, argv);
    fontConfiguration.join();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVOLT_APP_ID));
    // Made the application's font before anything measures text, so no other face is loaded.
    QApplication::setFont(TForm1::FormFont());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
