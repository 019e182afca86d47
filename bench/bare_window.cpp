// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt window with one label.
#include <QApplication>
#include <QLabel>

#include "form/form_layout.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Калькулятор армий Войны Племён"));
    label.setWindowTitle(QStringLiteral("Bare Qt window"));
    label.resize(form::DesignedClientArea.Width, form::DesignedClientArea.Height);
    label.show();
    return QApplication::exec();
}
