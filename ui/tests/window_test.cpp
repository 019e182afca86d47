// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real window on the offscreen platform: key clicks into the edits, mouse clicks on
// the buttons and selectors, texts read back from the labels.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "form/about_text.h"
#include "form/form_layout.h"
#include "form/tests/worked_examples.h"
#include "program_version.h"
#include "ui/Unit1.h"
#include "ui/pictures.h"

namespace {

const QStringList CountEdits = {"Kol01", "Kol02", "Kol03", "Kol04", "Kol05", "Kol06",
                                "Kol07", "Kol08", "Kol09", "Kol10", "Kol11", "Kol12"};
const QStringList LevelEdits = {"Kaz", "Kon", "Mas"};
const QStringList TotalLabels = {"Cost1", "Cost2", "Cost3", "PeopAll"};
const QStringList TimeLabels = {"Time0",  "Time1",  "Time2",  "Time3",  "TimeK0", "TimeK1",
                                "TimeK2", "TimeK3", "TimeT0", "TimeT1", "TimeT2", "TimeT3"};
const QStringList PriceLabels = {"CostOne1", "CostOne2", "CostOne3", "PeopOne"};

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
template <std::size_t N>
QStringList FromUtf8(const std::array<std::string_view, N>& texts) {
    QStringList list;
    for (const std::string_view text : texts) {
        list << FromUtf8(text);
    }
    return list;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    template <typename T>
    T* Control(const QString& name) {
        T* control = form->findChild<T*>(name);
        if (control == nullptr) {
            qFatal("no control %s", qPrintable(name));
        }
        return control;
    }
    QString Text(const QString& name) {
        if (auto* edit = form->findChild<QLineEdit*>(name)) {
            return edit->text();
        }
        return Control<QLabel>(name)->text();
    }
    QStringList Texts(const QStringList& names) {
        QStringList texts;
        for (const QString& name : names) {
            texts << Text(name);
        }
        return texts;
    }
    // Replaces an edit's text as a user would: click into it, select all, type.
    void Type(const QString& editName, const QString& text) {
        QLineEdit* edit = Control<QLineEdit>(editName);
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
        } else {
            QTest::keyClicks(edit, text);
        }
        QCOMPARE(edit->text(), text);
    }
    // A selector takes a click only on its indicator or caption.
    void ClickSelector(const QString& name) {
        QRadioButton* selector = Control<QRadioButton>(name);
        QTest::mouseClick(selector, Qt::LeftButton, {}, QPoint(6, selector->height() / 2));
    }
    void Click(const QString& buttonName) {
        QTest::mouseClick(Control<QPushButton>(buttonName), Qt::LeftButton);
    }
    // "Kol02=1;Kaz=5" into the window.
    void TypeArmy(const QString& fields) {
        for (const QString& field : fields.split(';', Qt::SkipEmptyParts)) {
            const qsizetype equals = field.indexOf('=');
            Type(field.left(equals), field.mid(equals + 1).replace("_", " "));
        }
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void startState() {
        QCOMPARE(Texts(CountEdits), QStringList(12, "0"));
        QCOMPARE(Texts(LevelEdits), QStringList(3, "1"));
        QCOMPARE(Texts(TotalLabels), QStringList(4, "0"));
        QCOMPARE(Texts(TimeLabels), QStringList(12, "0"));
        QCOMPARE(Texts(PriceLabels), (QStringList{"50", "30", "10", "1"}));
        QVERIFY(Control<QRadioButton>("RB01")->isChecked());
        QCOMPARE(QApplication::focusWidget(), Control<QRadioButton>("RB01"));
        QCOMPARE(form->windowTitle(),
                 QString::fromUtf8(form::FormCaption.data(), form::FormCaption.size()));
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("Kol01") << "Kol01" << QRect(160, 48, 50, 21);
        QTest::newRow("Kol08") << "Kol08" << QRect(368, 144, 50, 21);
        QTest::newRow("Kol12") << "Kol12" << QRect(576, 144, 50, 21);
        QTest::newRow("Kaz") << "Kaz" << QRect(160, 216, 49, 21);
        QTest::newRow("Mas") << "Mas" << QRect(576, 216, 49, 21);
        QTest::newRow("RB00") << "RB00" << QRect(472, 48, 85, 17);
        QTest::newRow("RB05") << "RB05" << QRect(264, 48, 85, 17);
        QTest::newRow("Button1") << "Button1" << QRect(488, 400, 75, 25);
        QTest::newRow("Button2") << "Button2" << QRect(488, 440, 75, 25);
        QTest::newRow("Button3") << "Button3" << QRect(603, 8, 25, 25);
        QTest::newRow("Image6") << "Image6" << QRect(240, 48, 17, 17);
        QTest::newRow("Image5") << "Image5" << QRect(240, 80, 17, 17);
        QTest::newRow("Image19") << "Image19" << QRect(464, 216, 17, 17);
        QTest::newRow("Shape1") << "Shape1" << QRect(32, 176, 593, 1);
        QTest::newRow("Shape2") << "Shape2" << QRect(32, 344, 593, 1);
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, rect);
        QCOMPARE(Control<QWidget>(control)->geometry(), rect);
    }

    // Labels keep their place and height and take the width of their text, clear of the
    // next column.
    void labelsFitTheirText() {
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                QCOMPARE(label->width(), label->sizeHint().width());
            }
        }
        QVERIFY(Control<QLabel>("Label11")->geometry().right() < 328);  // the days column
        QVERIFY(Control<QLabel>("Label6")->geometry().right() < 328);
        QVERIFY(Control<QLabel>("Label19")->geometry().right() < 328);
        QVERIFY(Control<QLabel>("Label7")->geometry().right() < 256);
        QVERIFY(Control<QLabel>("Label1")->geometry().right() < 256);
        QCOMPARE(Control<QLabel>("Cost2")->geometry().topLeft(), QPoint(312, 312));
    }

    // Every box shows its own picture, whole, from its top-left corner.
    void pictures() {
        const TPictures files = DecodePictures();
        for (int i = 1; i <= PictureCount; ++i) {
            QLabel* picture = Control<QLabel>(QString("Image%1").arg(i));
            const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage file = files[i - 1].convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!file.isNull(), qPrintable(picture->objectName()));
            QCOMPARE(file.size(), i <= 16 ? QSize(18, 18) : QSize(16, 16));
            QVERIFY2(shown == file, qPrintable(picture->objectName()));
            const form::TRect box = form::FindControl(picture->objectName().toStdString()).Rect;
            QCOMPARE(picture->size(), QSize(box.Width, box.Height));
            QCOMPARE(picture->alignment() & (Qt::AlignLeft | Qt::AlignTop),
                     Qt::AlignLeft | Qt::AlignTop);
        }
    }

    // The second column numbers its first two pictures the other way round: the grey horse
    // (Image6) stands beside the scouts in the top row, the brown one (Image5) below it.
    void scoutAndLightCavalryPictures() {
        // How far from grey the picture's drawn (not white) pixels are, on average.
        auto colourfulness = [](const QLabel* box) {
            const QImage image = box->pixmap().toImage();
            long total = 0, pixels = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.lightness() < 230) {
                        total += std::max({c.red(), c.green(), c.blue()}) -
                                 std::min({c.red(), c.green(), c.blue()});
                        ++pixels;
                    }
                }
            }
            return pixels == 0 ? -1L : total / pixels;
        };
        QLabel* top = Control<QLabel>("Image6");
        QLabel* second = Control<QLabel>("Image5");
        QCOMPARE(top->y(), 48);
        QCOMPARE(second->y(), 80);
        const long grey = colourfulness(top), brown = colourfulness(second);
        QVERIFY2(grey >= 0 && grey < 25, qPrintable(QString::number(grey)));
        QVERIFY2(brown > 50, qPrintable(QString::number(brown)));
    }

    // A picture that failed to decode leaves only its own box empty.
    void damagedPictureLeavesItsBoxEmpty() {
        TPictures pictures = DecodePictures();
        pictures[12] = QImage();  // Image13, the wood
        TForm1 damaged(pictures);
        for (int i = 1; i <= PictureCount; ++i) {
            auto* picture = damaged.findChild<QLabel*>(QString("Image%1").arg(i));
            QVERIFY(picture != nullptr);
            QCOMPARE(picture->pixmap().isNull(), i == 13);
        }
    }

    void workedExamples_data() {
        QTest::addColumn<QString>("army");  // field=text; "_" stands for a space
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("paladinAfter");
        for (const form::examples::TWorkedExample& example : form::examples::WorkedExamples) {
            QTest::newRow(std::string(example.Name).c_str())
                << FromUtf8(example.Army) << FromUtf8(example.Totals) << FromUtf8(example.Times)
                << FromUtf8(example.PaladinAfter);
        }
    }
    void workedExamples() {
        QFETCH(QString, army);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, times);
        QFETCH(QString, paladinAfter);
        TypeArmy(army);
        Click("Button1");
        QCOMPARE(Texts(TotalLabels), totals);
        QCOMPARE(Texts(TimeLabels), times);
        QCOMPARE(Text("Kol11"), paladinAfter);
    }

    // The cap rewrites the paladin count and no other edit: odd but valid texts stay as typed.
    void paladinCapRewritesOnlyItsField() {
        TypeArmy("Kol01=__3;Kol05=$10;Kol11=5;Kaz=020;Mas=+1");
        const QStringList before = Texts(CountEdits + LevelEdits);
        Click("Button1");
        QStringList expected = before;
        expected[10] = "1";
        QCOMPARE(Texts(CountEdits + LevelEdits), expected);
        QCOMPARE(Text("Cost1"), QString("970"));  // 3×50 + 16×50 + one paladin's 20
    }

    void paladinCountsUpToOneStayAsTyped_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"1", "0", "-3", "abc", "2 "}) {
            QTest::newRow(text) << text;
        }
    }
    void paladinCountsUpToOneStayAsTyped() {
        QFETCH(QString, text);
        Type("Kol11", text);
        Click("Button1");
        QCOMPARE(Text("Kol11"), text);
    }

    // Each selector shows its own unit's price. They are checked one after another, so a
    // handler bound to the wrong selector shows up as the wrong price on the next row.
    void selectorsShowTheirPriceAndLeaveTheArmyAlone() {
        struct TRow {
            const char* selector;
            QStringList price;  // wood, clay, iron, population
        };
        // clang-format off
        const TRow rows[] = {
            {"RB02", {"30", "30", "70", "1"}},
            {"RB03", {"60", "30", "40", "1"}},
            {"RB04", {"100", "30", "60", "1"}},
            {"RB05", {"50", "50", "20", "2"}},
            {"RB06", {"125", "100", "250", "4"}},
            {"RB07", {"250", "100", "150", "5"}},
            {"RB08", {"200", "150", "600", "6"}},
            {"RB00", {"300", "200", "200", "5"}},
            {"RB10", {"320", "400", "100", "8"}},
            {"RB11", {"20", "20", "40", "10"}},
            {"RB12", {"40000", "50000", "50000", "100"}},
            {"RB01", {"50", "30", "10", "1"}},
        };
        // clang-format on
        TypeArmy("Kol01=100;Kol10=100;Kol11=_7;Kaz=3");
        Click("Button1");
        const QStringList army = Texts(CountEdits + LevelEdits + TotalLabels + TimeLabels);
        for (const TRow& row : rows) {
            ClickSelector(row.selector);
            QVERIFY2(Control<QRadioButton>(row.selector)->isChecked(), row.selector);
            QCOMPARE(Texts(PriceLabels), row.price);
            QCOMPARE(Texts(CountEdits + LevelEdits + TotalLabels + TimeLabels), army);
        }
    }

    void clickingTheCheckedSelectorRunsNothing() {
        Control<QLabel>("CostOne1")->setText("marker");
        ClickSelector("RB01");
        QCOMPARE(Text("CostOne1"), QString("marker"));
    }

    // Every one of the fifteen edits and sixteen result labels holds something else first, so
    // a field the reset skips keeps its marker.
    void resetRestoresEveryField() {
        ClickSelector("RB11");
        TypeArmy("Kol01=300;Kol06=7;Kol11=4;Kaz=9;Kon=3;Mas=$F");
        Click("Button1");
        QCOMPARE(Text("Time1"), QString("15"));  // 300 spearmen at level 9: 15 h 48 min
        for (const QString& edit : CountEdits + LevelEdits) {
            Type(edit, "7" + edit);
        }
        for (const QString& label : TotalLabels + TimeLabels) {
            Control<QLabel>(label)->setText("7" + label);
        }
        Click("Button2");
        QCOMPARE(Texts(CountEdits), QStringList(12, "0"));
        QCOMPARE(Texts(LevelEdits), QStringList(3, "1"));
        QCOMPARE(Texts(TotalLabels + TimeLabels), QStringList(16, "0"));
        QVERIFY(Control<QRadioButton>("RB11")->isChecked());
        QCOMPARE(Texts(PriceLabels), (QStringList{"20", "20", "40", "10"}));
        QCOMPARE(QApplication::focusWidget(), Control<QPushButton>("Button2"));
    }

    void enterInAnEditDoesNothing() {
        Type("Kol01", "100");
        QTest::keyClick(Control<QLineEdit>("Kol01"), Qt::Key_Return);
        QCOMPARE(Text("Cost1"), QString("0"));
    }

    void longTotalIsShownInFull() {
        Type("Kol12", "50000");
        Click("Button1");
        QLabel* clay = Control<QLabel>("Cost2");
        QCOMPARE(clay->text(), QString("2500000000"));
        QCOMPARE(clay->x(), 312);
        QCOMPARE(clay->width(), clay->sizeHint().width());
    }

    void tabOrder() {
        const QStringList expected = QStringList{"RB01", "Button1"} + CountEdits +
                                     QStringList{"Button2", "Kaz", "Kon", "Mas", "Button3", "RB01"};
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button3"));
    }

    // The style draws the focus frame only while this is set: from the start, and after a click.
    void focusIsMarkedFromTheStart() {
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
        ClickSelector("RB02");
        QCOMPARE(QApplication::focusWidget(), Control<QRadioButton>("RB02"));
        QVERIFY(form->testAttribute(Qt::WA_KeyboardFocusChange));
    }

    void tabIntoAnEditSelectsItsText() {
        Type("Kol01", "123");
        Control<QPushButton>("Button1")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Kol01"));
        QCOMPARE(Control<QLineEdit>("Kol01")->selectedText(), QString("123"));
    }

    // The arrow keys move the check (and show that unit's price); Tab then enters the group at
    // the new selection, in the selectors' own order (the nobleman before the paladin).
    void arrowKeysMoveTheSelection() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(Control<QRadioButton>("RB02")->isChecked());
        QCOMPARE(Texts(PriceLabels), (QStringList{"30", "30", "70", "1"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("RB02"));
    }

    void aboutText() {
        const QString text =
            QString::fromStdString(AboutText("Автор", "Почта: a@example.org", "Z123456789012"));
        QVERIFY(text.endsWith("можно отправлять сюда: Z123456789012\r\n"));
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.size(), 8);  // seven lines, each ending in CR LF
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines[0], QString("Калькулятор армий Войны Племён."));
        QCOMPARE(lines[1], QString("Версия 1.01"));
        QCOMPARE(lines[2], QString("Автор"));
        QCOMPARE(lines[3], QString("Почта: a@example.org"));
        QCOMPARE(lines[4], QString("Благодарность, необходимая на развитие"));
        QCOMPARE(lines[5], QString("проекта и добавление новых фич,"));
        QVERIFY(!text.contains("\n\r"));
    }

    // The box is read while it is up and closed from the event loop; the checks come after it
    // has gone, so a failing one cannot leave the modal loop waiting for ever.
    void aboutBoxIsModalWithOnlyOk() {
        struct TSeen {
            bool up = false;
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::Information;
            QList<QMessageBox::StandardButton> buttons;
            bool modal = false;
        } seen;
        QTimer::singleShot(0, this, [&] {
            QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            seen.up = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << box->standardButton(button);
            }
            seen.modal = box->isModal();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            }
            if (!box.isNull() && box->isVisible()) {
                box->reject();  // whatever it showed, the run goes on
            }
        });
        // A box that never came up or was never closed would otherwise block the whole run.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        guard.start(5000);
        Click("Button3");
        guard.stop();
        QVERIFY2(seen.up, "no about box came up");
        QCOMPARE(seen.title, QString("О программе:"));
        QCOMPARE(seen.text, QString::fromStdString(AboutText()));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(seen.modal);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(form->focusWidget(), Control<QPushButton>("Button3"));  // the click focused it
        QCOMPARE(Texts(TotalLabels), QStringList(4, "0"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
