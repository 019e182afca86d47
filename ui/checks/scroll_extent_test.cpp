// SPDX-License-Identifier: GPL-3.0-or-later
// The window made smaller than its controls: scrolled to the end, every control lies wholly
// inside the view, so no pixel a control draws is out of reach.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ui/Unit1.h"

class ScrollExtentTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlCanBeScrolledIntoView_data() {
        QTest::addColumn<QString>("countText");  // typed into every count edit, then calculated
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("as started, small window") << QString() << QSize(300, 200);
        QTest::newRow("as started, just too short") << QString() << QSize(700, 460);
        QTest::newRow("longest figures, small window") << QString("-2147483648") << QSize(300, 200);
    }

    void everyControlCanBeScrolledIntoView() {
        QFETCH(QString, countText);
        QFETCH(QSize, windowSize);
        TForm1 form;
        form.resize(windowSize);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        if (!countText.isEmpty()) {
            for (int i = 1; i <= 12; ++i) {
                form.findChild<QLineEdit*>(QString("Kol%1").arg(i, 2, 10, QChar('0')))
                    ->setText(countText);
            }
            form.findChild<QPushButton*>("Button1")->click();
        }

        auto* box = form.findChild<QScrollArea*>("ScrollBox");
        QVERIFY(box != nullptr);
        QApplication::processEvents();  // lets the scroll area take the new extent
        box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QVERIFY(box->verticalScrollBar()->maximum() > 0);

        const QWidget* area = box->widget();
        const QRect view = box->viewport()->rect();
        for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect shown = control->geometry().translated(area->pos());
            QVERIFY2(shown.right() <= view.right() && shown.bottom() <= view.bottom(),
                     qPrintable(QString("%1 ends at %2,%3, the view at %4,%5")
                                    .arg(control->objectName())
                                    .arg(shown.right())
                                    .arg(shown.bottom())
                                    .arg(view.right())
                                    .arg(view.bottom())));
        }
    }
};

QTEST_MAIN(ScrollExtentTest)
#include "scroll_extent_test.moc"
