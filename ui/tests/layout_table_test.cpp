// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window lays out every control of the shared control table at its rectangle, in its
// font; the Windows window's tests hold it to the same table.
#include <QLabel>
#include <QtTest>

#include "form/form_layout.h"
#include "ui/Unit1.h"

class LayoutTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlAtItsRectangle() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const form::TControlEntry& control : form::FormControls) {
            const QString name = QString::fromUtf8(control.Name.data(), control.Name.size());
            const QWidget* widget = form.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            const QRect designed(control.Rect.Left, control.Rect.Top, control.Rect.Width,
                                 control.Rect.Height);
            if (control.Kind == form::ckLabel) {  // sized to its text, growing to the right
                QCOMPARE(widget->pos(), designed.topLeft());
                QCOMPARE(widget->height(), designed.height());
            } else {
                QCOMPARE(widget->geometry(), designed);
            }
            const int points = control.PointSize != 0 ? control.PointSize : 8;
            QVERIFY2(widget->font().pointSize() == points, qPrintable(name));
            QVERIFY2(widget->font().bold() == control.Bold, qPrintable(name));
        }
    }
};

QTEST_MAIN(LayoutTableTest)
#include "layout_table_test.moc"
