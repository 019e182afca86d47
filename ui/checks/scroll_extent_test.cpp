// SPDX-License-Identifier: GPL-3.0-or-later
// The window made smaller than its controls: scrolled to the end, every control lies wholly
// inside the view, so no pixel a control draws is out of reach; a label that grows with its
// figure stays wide enough for all of it and within reach.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "ui/Unit1.h"
#include "ui/control_texts.h"

namespace {

// The right-most column the text inks when drawn by a label as wide as it likes.
int InkRight(const QString& text, const QFont& font) {
    QLabel probe(text);
    probe.setFont(font);
    probe.resize(probe.sizeHint() + QSize(40, 0));
    const QImage image = probe.grab().toImage();
    const QRgb background = image.pixel(image.width() - 1, 0);
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = right + 1; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                right = x;
            }
        }
    }
    return right;
}

// Scrolls to the end and reports every control of the client area that still ends outside the
// view.
QStringList ControlsOutOfReach(TForm1& form) {
    auto* box = form.findChild<QScrollArea*>("ScrollBox");
    QApplication::processEvents();  // lets the scroll area take the new extent
    box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
    const QWidget* area = box->widget();
    const QRect view = box->viewport()->rect();
    QStringList outside;
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect shown = control->geometry().translated(area->pos());
        if (shown.right() > view.right() || shown.bottom() > view.bottom()) {
            outside << QString("%1 ends at %2,%3, the view at %4,%5")
                           .arg(control->objectName())
                           .arg(shown.right())
                           .arg(shown.bottom())
                           .arg(view.right())
                           .arg(view.bottom());
        }
    }
    return outside;
}

}  // namespace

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
        const QStringList outside = ControlsOutOfReach(form);
        QVERIFY(box->verticalScrollBar()->maximum() > 0);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join("; ")));
    }

    // A text written into a label of the open window, the way the commands write their
    // figures: within the controls' extent, and past it to the right, in the form's font and
    // in the heading's.
    void grownLabelIsWholeAndWithinReach_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("a total past 2^31") << "Cost2"
                                           << "2500000000";
        QTest::newRow("a time row's last figure") << "TimeT3"
                                                  << "-9223372036854775808";
        QTest::newRow("past the window's right edge") << "PeopAll" << QString(60, '8');
        QTest::newRow("the heading, in its own font")
            << "Label2"
            << "Калькулятор армий Войны Племён — Калькулятор армий";
    }
    void grownLabelIsWholeAndWithinReach() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        TForm1 form;
        form.resize(300, 200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TQtControlTexts texts(form);
        texts.SetText(label.toStdString(), text.toStdString());

        const QLabel* grown = form.findChild<QLabel*>(label);
        QVERIFY(grown != nullptr);
        QCOMPARE(grown->text(), text);
        const int inkRight = InkRight(text, grown->font());
        QVERIFY(inkRight > 0);
        QVERIFY2(inkRight < grown->width(),
                 qPrintable(QString("the text inks up to %1, the label is %2 wide")
                                .arg(inkRight)
                                .arg(grown->width())));
        const QStringList outside = ControlsOutOfReach(form);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join("; ")));
    }
};

QTEST_MAIN(ScrollExtentTest)
#include "scroll_extent_test.moc"
