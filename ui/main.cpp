#include <QApplication>

#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVOLT_APP_ID));
    // Made the application's font before anything measures text, so no other face is loaded.
    QApplication::setFont(TForm1::FormFont());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
