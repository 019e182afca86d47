// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2): it scales as one,
// and the pixel-art pictures are doubled pixel for pixel, not smoothed.
#include <QLabel>
#include <QtTest>

#include "ui/Unit1.h"

class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void picturesAreScaledByWholePixels() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        for (int i = 1; i <= 19; ++i) {
            auto* picture = form.findChild<QLabel*>(QString("Image%1").arg(i));
            QVERIFY(picture != nullptr);
            const QPixmap pixmap = picture->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            const QImage image = pixmap.toImage();
            // Every 2 × 2 block is one picture pixel.
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    const QRgb pixel = image.pixel(x, y);
                    QVERIFY(image.pixel(x + 1, y) == pixel && image.pixel(x, y + 1) == pixel &&
                            image.pixel(x + 1, y + 1) == pixel);
                }
            }
        }
    }

    void layoutScalesAsOne() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Positions stay in logical pixels, so the whole window doubles together.
        QCOMPARE(form.findChild<QWidget*>("Kol12")->geometry(), QRect(576, 144, 50, 21));
        QCOMPARE(form.findChild<QWidget*>("Button1")->geometry(), QRect(488, 400, 75, 25));
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                         qPrintable(label->objectName()));
            }
        }
    }
};

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
