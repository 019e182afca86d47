// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a high-density screen, at the device pixel ratio that QT_SCALE_FACTOR sets (the
// test runs at 2 and at 1.5): the pixel-art pictures are enlarged by the next whole factor,
// pixel for pixel and never smoothed, and on screen each picture pixel is a solid block.
#include <QLabel>
#include <QtTest>
#include <cmath>

#include "form/form_layout.h"
#include "ui/Unit1.h"

namespace {

qreal ScaleFactorOfThisRun() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

}  // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init() {
        QVERIFY2(ScaleFactorOfThisRun() > 1, "run with QT_SCALE_FACTOR above 1");
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->devicePixelRatioF(), ScaleFactorOfThisRun());
    }
    void cleanup() { form.reset(); }

    void picturesAreEnlargedByWholePixels() {
        const int factor = static_cast<int>(std::ceil(ScaleFactorOfThisRun()));
        for (int i = 1; i <= 19; ++i) {
            auto* picture = form->findChild<QLabel*>(QString("Image%1").arg(i));
            QVERIFY(picture != nullptr);
            const QPixmap pixmap = picture->pixmap();
            QCOMPARE(pixmap.devicePixelRatio(), qreal(factor));
            const QSize pictureSize = i <= 16 ? QSize(18, 18) : QSize(16, 16);
            QCOMPARE(pixmap.size(), pictureSize * factor);
            const QImage image = pixmap.toImage();
            // Every factor × factor block is one picture pixel.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb corner = image.pixel(x - x % factor, y - y % factor);
                    if (image.pixel(x, y) != corner) {
                        QFAIL(qPrintable(QString("Image%1: (%2, %3)").arg(i).arg(x).arg(y)));
                    }
                }
            }
        }
    }

    // What the screen shows in a picture box: the picture from its top-left corner, as many of
    // its pixels as the box holds, each as one block of device pixels.
    void picturesOnScreenAreBlocksOfWholePixels() {
        const qreal scale = ScaleFactorOfThisRun();
        if (scale != std::floor(scale)) {
            QSKIP("picture pixels fall on whole device pixels only at a whole factor");
        }
        const int factor = static_cast<int>(scale);
        const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const char* name : {"Image1", "Image11", "Image17"}) {
            auto* picture = form->findChild<QLabel*>(name);
            const QImage file = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint origin = picture->mapTo(form.get(), QPoint(0, 0)) * factor;
            const form::TRect box = form::FindControl(name).Rect;
            const QSize shown = file.size().boundedTo(QSize(box.Width, box.Height) * factor);
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    if (window.pixel(origin + QPoint(x, y)) != file.pixel(x, y)) {
                        QFAIL(qPrintable(QString("%1: (%2, %3)").arg(name).arg(x).arg(y)));
                    }
                }
            }
        }
    }
};

QTEST_MAIN(HighDensityTest)
#include "hidpi_test.moc"
