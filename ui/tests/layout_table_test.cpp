// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window lays out every control of the shared control table at its rectangle, in its
// font; the Windows window's tests hold it to the same table. The table itself says of every
// control what Qt's own reading of the stored form says.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "form/form_layout.h"
#include "ui/Unit1.h"
#include "ui_Unit1.h"

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect ToQRect(const form::TRect& rect) { return {rect.Left, rect.Top, rect.Width, rect.Height}; }

// The kind and text of a control as Qt Designer's classes hold them.
std::pair<form::TControlKind, QString> KindAndText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return {label->text().isEmpty() ? form::ckPicture : form::ckLabel, label->text()};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return {form::ckEdit, edit->text()};
    }
    if (const auto* selector = qobject_cast<const QRadioButton*>(widget)) {
        return {form::ckRadioButton, selector->text()};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return {form::ckButton, button->text()};
    }
    return {form::ckLine, QString()};
}

// The size in points, and bold, that the stored form gives a control itself (0: none).
std::pair<int, bool> OwnFont(const QWidget* widget) {
    const QFont font = widget->font();
    const bool sized = (font.resolveMask() & QFont::SizeResolved) != 0;
    return {sized ? font.pointSize() : 0, font.bold()};
}

}  // namespace

class LayoutTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlAtItsRectangle() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const form::TControlEntry& control : form::FormControls) {
            const QString name = FromUtf8(control.Name);
            const QWidget* widget = form.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            const QRect designed = ToQRect(control.Rect);
            if (control.Kind == form::ckLabel) {  // sized to its text, growing to the right
                QCOMPARE(widget->pos(), designed.topLeft());
                QCOMPARE(widget->height(), designed.height());
            } else {
                QCOMPARE(widget->geometry(), designed);
            }
            const int points = control.PointSize != 0 ? control.PointSize : form::FormPointSize;
            QVERIFY2(widget->font().pointSize() == points, qPrintable(name));
            QVERIFY2(widget->font().bold() == control.Bold, qPrintable(name));
        }
    }

    // The window's own facts in the table: its client area, its designed frame and its font.
    void windowAsTheStoredFormSays() {
        QWidget host;
        Ui::TForm1 stored;
        stored.setupUi(&host);
        QCOMPARE(ToQRect(form::DesignedClientArea), QRect(QPoint(0, 0), host.size()));
        QCOMPARE(ToQRect(form::DesignedWindow), host.property("designedFrame").toRect());
        QCOMPARE(form::FormPointSize, host.property("formPointSize").toInt());
        QVERIFY(form::FormPointSize > 0);
    }

    // The form as Qt's user interface compiler builds it, before the window changes anything,
    // against every column of the converted table; one row for each control of the table.
    void tableSaysWhatTheStoredFormSays_data() {
        QTest::addColumn<int>("row");
        for (std::size_t row = 0; row < std::size(form::FormControls); ++row) {
            const std::string_view name = form::FormControls[row].Name;
            QTest::newRow(QByteArray(name.data(), static_cast<qsizetype>(name.size())).constData())
                << static_cast<int>(row);
        }
    }
    void tableSaysWhatTheStoredFormSays() {
        QFETCH(int, row);
        const form::TControlEntry& control = form::FormControls[row];
        QWidget host;
        Ui::TForm1 stored;
        stored.setupUi(&host);
        const auto widgets = stored.ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(static_cast<qsizetype>(std::size(form::FormControls)), widgets.size());
        const QWidget* widget = stored.ClientArea->findChild<QWidget*>(FromUtf8(control.Name));
        QVERIFY(widget != nullptr);
        const auto [kind, text] = KindAndText(widget);
        QVERIFY(control.Kind == kind);
        QCOMPARE(FromUtf8(control.Text), text);
        QCOMPARE(ToQRect(control.Rect), widget->geometry());
        QCOMPARE((std::pair{control.PointSize, control.Bold}), OwnFont(widget));
        const auto* selector = qobject_cast<const QRadioButton*>(widget);
        QCOMPARE(control.Checked, selector != nullptr && selector->isChecked());
        QCOMPARE(control.Filled, widget->autoFillBackground());
        QCOMPARE(FromUtf8(control.AccessibleName), widget->accessibleName());
        QCOMPARE(FromUtf8(control.AccessibleDescription), widget->accessibleDescription());
        QCOMPARE(control.Decorative, widget->property("decorative").toBool());
    }
};

QTEST_MAIN(LayoutTableTest)
#include "layout_table_test.moc"
