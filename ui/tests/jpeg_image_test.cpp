// SPDX-License-Identifier: GPL-3.0-or-later
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <functional>
#include <random>
#include <utility>

#include <jpeglib.h>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ui/jpeg_image.h"

namespace {

// Channels are plain int, 0 to 255, so Near can subtract them without wrapping below zero.
struct Rgb {
    int r, g, b;
};

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kDarkGrey{40, 40, 40};
constexpr Rgb kLightGrey{220, 220, 220};

// Baseline keeps the library's default sampling, where colour has half the resolution of
// brightness each way. FullChroma stores both at full resolution, Restarts puts a marker after
// each coded block group, and Progressive spreads the picture over several scans.
enum class Layout { Baseline, FullChroma, Restarts, Progressive };

// Colour fixtures: the left half (x < width / 2) in one colour, the right half in another.
// Encoded here with libjpeg's compressor, so the tests need no picture files. Encoding valid
// pixels cannot fail; should it, libjpeg's default error handler ends the test run.
QByteArray EncodeSplit(int width, int height, J_COLOR_SPACE space, Rgb left, Rgb right,
                       Layout layout = Layout::Baseline) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);

    // With a null buffer and zero size, jpeg_mem_dest allocates the output itself and grows it as
    // needed; the caller must free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.in_color_space = space;
    info.input_components = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    // The defaults depend on in_color_space and input_components, so both are set first. Quality,
    // sampling, restarts and progression come after, since this call would reset them.
    jpeg_set_defaults(&info);
    // TRUE caps the quantization values at 255, which a baseline file requires.
    jpeg_set_quality(&info, 95, TRUE);
    if (layout == Layout::FullChroma) {
        // Brightness defaults to 2 x 2 samples against 1 x 1 for the colour components; lowering
        // it to 1 x 1 puts all three at the same resolution.
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    } else if (layout == Layout::Restarts) {
        // The interval counts coded block groups. At default sampling a group covers 16 x 16
        // pixels, so an 18 x 18 picture has 2 x 2 = 4 groups and three restart markers between
        // them.
        info.restart_interval = 1;
    } else if (layout == Layout::Progressive) {
        jpeg_simple_progression(&info);
    }
    jpeg_start_compress(&info, TRUE);

    const int components = info.input_components;
    QByteArray row(width * components, '\0');
    for (int x = 0; x < width; ++x) {
        // Integer division gives the right half the extra column of an odd width: at width 5,
        // columns 0 and 1 are left and 2 to 4 are right.
        const Rgb c = x < width / 2 ? left : right;
        auto* p = reinterpret_cast<unsigned char*>(row.data()) + x * components;
        if (space == JCS_GRAYSCALE) {
            // Only the red channel is used, so greyscale fixtures need colours with three equal
            // channels, as kDarkGrey and kLightGrey have.
            p[0] = static_cast<unsigned char>(c.r);
        } else if (space == JCS_CMYK) {
            // Ink is the complement of light, with no black: red (255, 0, 0) becomes (0, 255, 255,
            // 0).
            p[0] = static_cast<unsigned char>(255 - c.r);
            p[1] = static_cast<unsigned char>(255 - c.g);
            p[2] = static_cast<unsigned char>(255 - c.b);
            p[3] = 0;
        } else {
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
        }
    }
    // All rows are alike, so the same buffer is written each time; jpeg_write_scanlines advances
    // next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {reinterpret_cast<JSAMPROW>(row.data())};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing writes the remaining data and the end-of-image marker, and only then do buffer and
    // size hold their final values.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    // The bytes are copied before the free. Destroying the compressor does not release this
    // buffer, because jpeg_mem_dest leaves it to the caller.
    QByteArray result(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return result;
}

// Colour at default sampling, small and baseline. BrokenInputs derives its damaged variants from
// these bytes, so changing the size or layout here moves the offsets it works out.
QByteArray Fixture() { return EncodeSplit(18, 18, JCS_RGB, kRed, kBlue); }

// Offset of the first marker 0xFF, code in data, or -1.
qsizetype FindMarker(const QByteArray& data, unsigned char code) {
    for (qsizetype i = 0; i + 1 < data.size(); ++i) {
        // The casts matter where char is signed, since 0xFF would otherwise compare as -1. Bytes
        // are compared without parsing segments, so the first matching pair counts wherever it
        // stands.
        if (static_cast<unsigned char>(data[i]) == 0xFF &&
            static_cast<unsigned char>(data[i + 1]) == code) {
            return i;
        }
    }
    return -1;
}

// Offset of the first byte after a marker segment's length field.
qsizetype SegmentBody(const QByteArray& data, unsigned char code) {
    const qsizetype at = FindMarker(data, code);
    // Two marker bytes and two length bytes precede the body.
    return at < 0 ? -1 : at + 4;
}

// The entropy-coded data: from the end of the scan header to the end-of-image marker.
std::pair<qsizetype, qsizetype> ScanData(const QByteArray& data) {
    const qsizetype sos = FindMarker(data, 0xDA);
    const int length = (static_cast<unsigned char>(data[sos + 2]) << 8) |
                       static_cast<unsigned char>(data[sos + 3]);
    // The big-endian length counts its own two bytes but not the marker. A three-component scan
    // header has length 12, so its data begins at sos + 14. The range is half-open and its end
    // assumes that data closes with the two-byte end-of-image marker; a scan header must be
    // present.
    return {sos + 2 + length, data.size() - 2};
}

QByteArray Overwritten(QByteArray data, qsizetype at, const QByteArray& bytes) {
    // As many bytes are replaced as are put in, so all later offsets stay valid. The by-value
    // parameter leaves the caller's picture untouched.
    data.replace(at, bytes.size(), bytes);
    return data;
}

QByteArray PutBigEndian16(QByteArray data, qsizetype at, int value) {
    // High byte first, as JPEG stores its numbers: 60000 is 0xEA60 and becomes 0xEA, 0x60.
    data[at] = static_cast<char>((value >> 8) & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
    return data;
}

QByteArray RandomBytes(int count, unsigned seed) {
    // A fixed seed gives the same bytes on every run of a build, so a failing case can be
    // repeated.
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray data;
    for (int i = 0; i < count; ++i) {
        data.append(static_cast<char>(byte(engine)));
    }
    return data;
}

// Inputs that are not a clean baseline JPEG, each with the reason.
QList<std::pair<QByteArray, QByteArray>> BrokenInputs() {
    const QByteArray good = Fixture();
    const auto [scanBegin, scanEnd] = ScanData(good);
    const qsizetype scanMiddle = (scanBegin + scanEnd) / 2;
    // Precision takes one byte, so height lies at frame + 1 and width at frame + 3; the marker's
    // code byte is at frame - 3.
    const qsizetype frame = SegmentBody(good, 0xC0);  // precision, height, width, ...
    const qsizetype huffman = FindMarker(good, 0xC4);
    const QByteArray soi("\xFF\xD8", 2);

    QList<std::pair<QByteArray, QByteArray>> cases;
    cases.append({"empty", QByteArray()});
    cases.append({"random bytes", RandomBytes(300, 7)});
    cases.append({"start-of-image marker only", soi});
    cases.append({"start and end of image, nothing between", QByteArray("\xFF\xD8\xFF\xD9", 4)});
    cases.append({"start-of-image then random bytes", soi + RandomBytes(300, 11)});
    cases.append({"first byte not 0xFF", Overwritten(good, 0, QByteArray(1, '\0'))});
    cases.append({"cut after the scan header", good.left(scanBegin)});
    // Keeps the precision and the height, and stops just before the width.
    cases.append({"cut inside the frame header", good.left(frame + 3)});
    for (int percent : {25, 50, 75, 90}) {
        // The percentage is of the scan data, not of the file, so the headers are complete in each
        // of these cuts.
        cases.append({"cut at " + QByteArray::number(percent) + "%",
                      good.left(scanBegin + (scanEnd - scanBegin) * percent / 100)});
    }
    cases.append({"end-of-image marker missing", good.left(good.size() - 2)});
    // The whole scan is there, so every row decodes; only reading on to the end shows the damage.
    const QByteArray scanOnly = good.left(good.size() - 2);
    // The explicit count of 3 keeps the trailing zero byte, which a plain C string would drop; it
    // is the first half of the table's length field.
    cases.append({"whole scan, then a table cut short", scanOnly + QByteArray("\xFF\xC4\x00", 3)});
    cases.append({"whole scan, then a restart marker", scanOnly + QByteArray("\xFF\xD0", 2)});
    cases.append({"whole scan, then stray bytes", scanOnly + QByteArray("garbage")});
    cases.append({"end-of-image marker half there", good.left(good.size() - 1)});
    // Within scan data a real 0xFF byte is followed by a stuffed zero, so a run of them cannot be
    // picture data.
    cases.append(
        {"scan data overwritten with 0xFF", Overwritten(good, scanMiddle, QByteArray(6, '\xFF'))});
    cases.append({"end-of-image marker inside scan data",
                  Overwritten(good, scanMiddle, QByteArray("\xFF\xD9", 2))});
    cases.append({"unexpected restart marker inside scan data",
                  Overwritten(good, scanMiddle, QByteArray("\xFF\xD0", 2))});
    cases.append(
        {"frame header marker unknown", Overwritten(good, frame - 3, QByteArray("\x4B", 1))});
    // The length field follows the two marker bytes, and 0xFFF0 claims 65520 bytes.
    cases.append({"Huffman table length past the end", PutBigEndian16(good, huffman + 2, 0xFFF0)});
    cases.append({"zero height", PutBigEndian16(good, frame + 1, 0)});
    cases.append({"zero width", PutBigEndian16(good, frame + 3, 0)});
    cases.append({"frame header claims 60000 x 60000",
                  PutBigEndian16(PutBigEndian16(good, frame + 1, 60000), frame + 3, 60000)});
    // One pixel over the limit of 4096 that decodesValidImages_data expects to pass; the two tests
    // pin the boundary from both sides.
    cases.append({"4097 pixels wide", EncodeSplit(4097, 2, JCS_RGB, kRed, kBlue)});
    cases.append({"4097 pixels high", EncodeSplit(2, 4097, JCS_RGB, kRed, kBlue)});
    // This and the CMYK case are undamaged files of kinds the decoder is expected to refuse.
    cases.append({"progressive", EncodeSplit(18, 18, JCS_RGB, kRed, kBlue, Layout::Progressive)});
    cases.append({"CMYK", EncodeSplit(18, 18, JCS_CMYK, kRed, kBlue)});
    return cases;
}

bool Near(QRgb pixel, Rgb want, int tolerance) {
    return qAbs(qRed(pixel) - want.r) <= tolerance && qAbs(qGreen(pixel) - want.g) <= tolerance &&
           qAbs(qBlue(pixel) - want.b) <= tolerance;
}

}  // namespace

// Lets Rgb serve as a test data column. It specialises a Qt template, so it has to stand outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Rgb)

class JpegImageTest : public QObject {
    Q_OBJECT

private slots:
    void decodesValidImages_data();
    void decodesValidImages();
    void rejectsBrokenInputs_data();
    void rejectsBrokenInputs();
    void brokenInputsPrintNothing();
    void decodingLeavesNoMemoryBehind();
};

// Qt Test pairs this slot with decodesValidImages by the _data suffix and runs that test once for
// each row added here.
void JpegImageTest::decodesValidImages_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<Rgb>("left");
    QTest::addColumn<Rgb>("right");

    // 18 and 5 pixels wide give rows whose byte length is not a multiple of 4, so the
    // image's padded row stride differs from width * 3.
    QTest::newRow("18x18 colour") << Fixture() << 18 << 18 << kRed << kBlue;
    QTest::newRow("18x18 colour, full-resolution chroma")
        << EncodeSplit(18, 18, JCS_RGB, kRed, kBlue, Layout::FullChroma) << 18 << 18 << kRed
        << kBlue;
    QTest::newRow("18x18 colour, restart markers")
        << EncodeSplit(18, 18, JCS_RGB, kRed, kBlue, Layout::Restarts) << 18 << 18 << kRed << kBlue;
    // A width of 16 gives 48-byte rows, which need no padding, and the picture fills exactly one
    // block group.
    QTest::newRow("16x16 colour, blue|red")
        << EncodeSplit(16, 16, JCS_RGB, kBlue, kRed) << 16 << 16 << kBlue << kRed;
    QTest::newRow("5x3 colour") << EncodeSplit(5, 3, JCS_RGB, kRed, kBlue, Layout::FullChroma) << 5
                                << 3 << kRed << kBlue;
    // The decoded picture must still be RGB888, as the test checks one format for all rows.
    QTest::newRow("18x18 greyscale") << EncodeSplit(18, 18, JCS_GRAYSCALE, kDarkGrey, kLightGrey)
                                     << 18 << 18 << kDarkGrey << kLightGrey;
    QTest::newRow("4096x2, the widest accepted")
        << EncodeSplit(4096, 2, JCS_RGB, kRed, kBlue) << 4096 << 2 << kRed << kBlue;
    QTest::newRow("2x4096, the highest accepted")
        << EncodeSplit(2, 4096, JCS_RGB, kRed, kBlue, Layout::FullChroma) << 2 << 4096 << kRed
        << kBlue;
}

void JpegImageTest::decodesValidImages() {
    QFETCH(QByteArray, jpeg);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(Rgb, left);
    QFETCH(Rgb, right);

    const QImage image = DecodeJpeg(jpeg);
    QVERIFY(!image.isNull());
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(width, height));

    // Lossy coding blurs the colour edge in the middle; the pixels away from it keep their
    // colour closely.
    const int edge = width / 2;
    // The skipped band is half-open: width 18 leaves out columns 6 to 11, and width 5 leaves out 1
    // and 2. At width 2 it covers both columns, so that row rests on the size and format checks.
    const int margin = width >= 8 ? 3 : 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (x >= edge - margin && x < edge + margin) {
                continue;
            }
            const QRgb pixel = image.pixel(x, y);
            const Rgb want = x < edge ? left : right;
            // For red, this accepts a red channel from 215 up and green and blue up to 40.
            if (!Near(pixel, want, 40)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, want about (%4, %5, %6)")
                                     .arg(x)
                                     .arg(y)
                                     .arg(QColor(pixel).name())
                                     .arg(want.r)
                                     .arg(want.g)
                                     .arg(want.b)));
            }
        }
    }
}

void JpegImageTest::rejectsBrokenInputs_data() {
    QTest::addColumn<QByteArray>("data");
    for (const auto& [name, data] : BrokenInputs()) {
        QTest::newRow(name.constData()) << data;
    }
}

void JpegImageTest::rejectsBrokenInputs() {
    QFETCH(QByteArray, data);
    QVERIFY(DecodeJpeg(data).isNull());
}

// libjpeg's default handlers print errors and warnings to stderr; the decoder must keep quiet.
void JpegImageTest::brokenInputsPrintNothing() {
#if defined(Q_OS_UNIX)
    // Built before stderr is redirected, so that only the decoder's output can land in the capture
    // file.
    const QList<std::pair<QByteArray, QByteArray>> inputs = BrokenInputs();
    QTemporaryFile capture;
    QVERIFY(capture.open());

    // Text already buffered goes to the real stderr instead of the capture file.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    QVERIFY(saved >= 0);
    // Redirecting the descriptor itself also catches what a C library prints, which replacing a Qt
    // message handler would not.
    QVERIFY(dup2(capture.handle(), STDERR_FILENO) >= 0);
    // Results are counted rather than checked in the loop, because a failing QVERIFY returns at
    // once and would leave stderr redirected.
    int decoded = 0;
    for (const auto& input : inputs) {
        decoded += DecodeJpeg(input.second).isNull() ? 0 : 1;
    }
    // Buffered output must reach the file before the descriptor is restored, or it would escape
    // the size check.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    QCOMPARE(decoded, 0);
    QCOMPARE(capture.size(), qint64(0));
#else
    QSKIP("needs POSIX file descriptors to capture stderr");
#endif
}

// Each decode, good or broken, gives back all that libjpeg took. In the sanitizer build the leak
// checker sees every block left at exit; elsewhere glibc's count of bytes in use must not grow.
void JpegImageTest::decodingLeavesNoMemoryBehind() {
    QList<QByteArray> inputs{Fixture()};
    for (const auto& input : BrokenInputs()) {
        inputs.append(input.second);
    }
    auto decodeAll = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            for (const QByteArray& input : inputs) {
                // The returned picture is dropped at once, so its pixels do not count as memory in
                // use.
                DecodeJpeg(input);
            }
        }
    };
    decodeAll(1);  // the first round may set up what later ones reuse
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const std::size_t before = mallinfo2().uordblks;
    decodeAll(50);
    const std::size_t after = mallinfo2().uordblks;
    // 64 KiB over 50 rounds allows about 1310 bytes a round, so a steady leak above that fails.
    // Adding to before avoids an unsigned wrap when after is the smaller.
    QVERIFY2(after < before + 64 * 1024,
             qPrintable(QStringLiteral("%1 bytes more in use").arg(after - before)));
#else
    decodeAll(50);
#endif
}

// No application object is created, so the tests run without a display.
QTEST_APPLESS_MAIN(JpegImageTest)
#include "jpeg_image_test.moc"
