#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QIcon programIcon;
    programIcon.addFile(QStringLiteral(":/icons/program-icon-16.png"));
    programIcon.addFile(QStringLiteral(":/icons/program-icon-32.png"));
    QApplication::setWindowIcon(programIcon);

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
