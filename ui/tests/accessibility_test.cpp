// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader finds it: its accessibility tree, read in-process through Qt's
// accessible interfaces, and one whole calculation made with the keyboard alone.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ui/Unit1.h"

namespace {

const QStringList Decorations = {"Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",
                                 "Image7",  "Image8",  "Image9",  "Image10", "Image11", "Image12",
                                 "Image17", "Image18", "Image19", "Shape1",  "Shape2"};

// Every node of the tree under its object's name, and whatever is wrong with the links between
// parents and children: a screen reader follows both directions.
struct Tree {
    QHash<QString, QAccessibleInterface*> nodes;
    QStringList faults;
};

void Walk(QAccessibleInterface* node, Tree& tree) {
    const QString name = node->object() != nullptr ? node->object()->objectName() : QString();
    if (!name.isEmpty()) {
        tree.nodes.insert(name, node);
    }
    const int count = node->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr || !child->isValid()) {
            tree.faults << QString("%1: child %2 of %3 is missing").arg(name).arg(i).arg(count);
            continue;
        }
        if (child->parent() != node || node->indexOfChild(child) != i) {
            tree.faults << QString("%1: child %2 does not lead back to it").arg(name).arg(i);
        }
        Walk(child, tree);
    }
}

// Offscreen no screen reader connects, so Qt tells nobody of any change; this does what the
// platform's bridge does when one connects.
void SetAccessibilityActive(bool active) {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

// What assistive technology is told while a test runs: each event's type, role and name.
struct TReported {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
QList<TReported> Reported;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* node = event->accessibleInterface();
    Reported.append({event->type(), node != nullptr ? node->role() : QAccessible::NoRole,
                     node != nullptr ? node->text(QAccessible::Name) : QString()});
}

// The words of the notifications shown since the recording began.
QStringList Notifications() {
    QStringList words;
    for (const TReported& event : Reported) {
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification) {
            words << event.name;
        }
    }
    return words;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    Tree WalkWindow() {
        Tree tree;
        Walk(QAccessible::queryAccessibleInterface(form.get()), tree);
        return tree;
    }
    // What a screen reader says for a control: for an edit its name, for a label its text.
    QString Spoken(const QString& control, QAccessible::Text text = QAccessible::Name) {
        QAccessibleInterface* node = WalkWindow().nodes.value(control);
        return node != nullptr ? node->text(text) : QString("(%1 not in the tree)").arg(control);
    }
    QStringList Spoken(const QStringList& controls) {
        QStringList texts;
        for (const QString& control : controls) {
            texts << Spoken(control);
        }
        return texts;
    }
    static QString Focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QString();
    }
    // Presses a key on whatever has the focus; returns where the focus is afterwards.
    static QString Press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = {}) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
        return Focused();
    }
    static QString ShiftTab(int times = 1) {
        return Press(Qt::Key_Backtab, times, Qt::ShiftModifier);
    }

    // The first character whose rectangle is not centred between the carets the edit draws
    // before and after it, described; empty when there is none. Moves the caret.
    static QString CharacterAwayFromItsCarets(QLineEdit* edit, QAccessibleTextInterface* queries) {
        const QString text = edit->text();
        QList<int> carets;
        for (int position = 0; position <= text.size(); ++position) {
            edit->setCursorPosition(position);
            carets << edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        }
        for (int offset = 0; offset < text.size(); ++offset) {
            const int centre = edit->mapFromGlobal(queries->characterRect(offset).center()).x();
            if (centre < carets[offset] || centre >= carets[offset + 1]) {
                return QString("character %1 centred at %2, between carets %3 and %4")
                    .arg(offset)
                    .arg(centre)
                    .arg(carets[offset])
                    .arg(carets[offset + 1]);
            }
        }
        return {};
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Edits are named for what they hold; value labels are read by their text, with what they
    // hold as the description; selectors by their captions, with their unit's price as the
    // description; buttons by their captions, "?" by what it opens; the resource pictures that
    // head the price columns by the resource.
    void controlsAsRead_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const QAccessible::Role edit = QAccessible::EditableText;
        const QAccessible::Role value = QAccessible::StaticText;
        const QAccessible::Role selector = QAccessible::RadioButton;
        const QAccessible::Role button = QAccessible::Button;
        const QAccessible::Role picture = QAccessible::Graphic;
        // clang-format off
        QTest::newRow("Kol01") << "Kol01" << edit << "Копейщики, количество" << "";
        QTest::newRow("Kol02") << "Kol02" << edit << "Мечники, количество" << "";
        QTest::newRow("Kol03") << "Kol03" << edit << "Топорщики, количество" << "";
        QTest::newRow("Kol04") << "Kol04" << edit << "Лучники, количество" << "";
        QTest::newRow("Kol05") << "Kol05" << edit << "Разведчики, количество" << "";
        QTest::newRow("Kol06") << "Kol06" << edit << "Лёгкая кавалерия, количество" << "";
        QTest::newRow("Kol07") << "Kol07" << edit << "Конные лучники, количество" << "";
        QTest::newRow("Kol08") << "Kol08" << edit << "Тяжёлая кавалерия, количество" << "";
        QTest::newRow("Kol09") << "Kol09" << edit << "Тараны, количество" << "";
        QTest::newRow("Kol10") << "Kol10" << edit << "Катапульты, количество" << "";
        QTest::newRow("Kol11") << "Kol11" << edit << "Паладин, количество" << "";
        QTest::newRow("Kol12") << "Kol12" << edit << "Дворяне, количество" << "";
        QTest::newRow("Kaz") << "Kaz" << edit << "Уровень казармы" << "";
        QTest::newRow("Kon") << "Kon" << edit << "Уровень конюшни" << "";
        QTest::newRow("Mas") << "Mas" << edit << "Уровень мастерской" << "";
        QTest::newRow("CostOne1") << "CostOne1" << value << "50" << "Дерево, за единицу";
        QTest::newRow("CostOne2") << "CostOne2" << value << "30" << "Глина, за единицу";
        QTest::newRow("CostOne3") << "CostOne3" << value << "10" << "Железо, за единицу";
        QTest::newRow("PeopOne") << "PeopOne" << value << "1" << "Население, за единицу";
        QTest::newRow("Cost1") << "Cost1" << value << "0" << "Дерево, всего";
        QTest::newRow("Cost2") << "Cost2" << value << "0" << "Глина, всего";
        QTest::newRow("Cost3") << "Cost3" << value << "0" << "Железо, всего";
        QTest::newRow("PeopAll") << "PeopAll" << value << "0" << "Население, всего";
        QTest::newRow("Time0") << "Time0" << value << "0" << "Пехота, дни";
        QTest::newRow("Time1") << "Time1" << value << "0" << "Пехота, часы";
        QTest::newRow("Time2") << "Time2" << value << "0" << "Пехота, минуты";
        QTest::newRow("Time3") << "Time3" << value << "0" << "Пехота, секунды";
        QTest::newRow("TimeK0") << "TimeK0" << value << "0" << "Кавалерия, дни";
        QTest::newRow("TimeK1") << "TimeK1" << value << "0" << "Кавалерия, часы";
        QTest::newRow("TimeK2") << "TimeK2" << value << "0" << "Кавалерия, минуты";
        QTest::newRow("TimeK3") << "TimeK3" << value << "0" << "Кавалерия, секунды";
        QTest::newRow("TimeT0") << "TimeT0" << value << "0" << "Осадные орудия, дни";
        QTest::newRow("TimeT1") << "TimeT1" << value << "0" << "Осадные орудия, часы";
        QTest::newRow("TimeT2") << "TimeT2" << value << "0" << "Осадные орудия, минуты";
        QTest::newRow("TimeT3") << "TimeT3" << value << "0" << "Осадные орудия, секунды";
        QTest::newRow("RB01") << "RB01" << selector << "Копейщики" << "дерево 50, глина 30, железо 10, население 1";
        QTest::newRow("RB02") << "RB02" << selector << "Мечники" << "дерево 30, глина 30, железо 70, население 1";
        QTest::newRow("RB03") << "RB03" << selector << "Топорщики" << "дерево 60, глина 30, железо 40, население 1";
        QTest::newRow("RB04") << "RB04" << selector << "Лучники" << "дерево 100, глина 30, железо 60, население 1";
        QTest::newRow("RB05") << "RB05" << selector << "Разведчики" << "дерево 50, глина 50, железо 20, население 2";
        QTest::newRow("RB06") << "RB06" << selector << "Лёгкая к." << "дерево 125, глина 100, железо 250, население 4";
        QTest::newRow("RB07") << "RB07" << selector << "Коннные л." << "дерево 250, глина 100, железо 150, население 5";
        QTest::newRow("RB08") << "RB08" << selector << "Тяжёлая к." << "дерево 200, глина 150, железо 600, население 6";
        QTest::newRow("RB00") << "RB00" << selector << "Тараны" << "дерево 300, глина 200, железо 200, население 5";
        QTest::newRow("RB10") << "RB10" << selector << "Катапульты" << "дерево 320, глина 400, железо 100, население 8";
        QTest::newRow("RB11") << "RB11" << selector << "Паладин" << "дерево 20, глина 20, железо 40, население 10";
        QTest::newRow("RB12") << "RB12" << selector << "Дворянины" << "дерево 40000, глина 50000, железо 50000, население 100";
        QTest::newRow("Button1") << "Button1" << button << "Посчитать" << "";
        QTest::newRow("Button2") << "Button2" << button << "Сброс" << "";
        QTest::newRow("Button3") << "Button3" << button << "О программе" << "";
        QTest::newRow("Image13") << "Image13" << picture << "Дерево" << "";
        QTest::newRow("Image14") << "Image14" << picture << "Глина" << "";
        QTest::newRow("Image15") << "Image15" << picture << "Железо" << "";
        QTest::newRow("Image16") << "Image16" << picture << "Население" << "";
        // clang-format on
    }
    void controlsAsRead() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QAccessibleInterface* node = WalkWindow().nodes.value(control);
        QVERIFY2(node != nullptr, "not reached by walking the tree from the window");
        QCOMPARE(node->role(), role);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Description), description);
    }

    // The unit and building pictures stand beside controls that already name them, and the two
    // lines only divide: walking the tree or hit-testing never reaches them, while the tree
    // stays whole and everything left in the window's area has something to say.
    void decorationsAreLeftOut() {
        const Tree tree = WalkWindow();
        QVERIFY2(tree.faults.isEmpty(), qPrintable(tree.faults.join("; ")));
        QAccessibleInterface* area = tree.nodes.value("ClientArea");
        QVERIFY(area != nullptr);
        for (const QString& name : Decorations) {
            QWidget* decoration = form->findChild<QWidget*>(name);
            QVERIFY2(decoration != nullptr && decoration->isVisible(), qPrintable(name));
            QVERIFY2(!tree.nodes.contains(name), qPrintable(name));
            const QPoint centre = decoration->mapToGlobal(decoration->rect().center());
            QAccessibleInterface* hit = area->childAt(centre.x(), centre.y());
            QVERIFY2(hit == nullptr || hit->object() != decoration, qPrintable(name));
        }
        const auto controls = area->object()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(area->childCount(), static_cast<int>(controls.size() - Decorations.size()));
        for (int i = 0; i < area->childCount(); ++i) {
            QAccessibleInterface* child = area->child(i);
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
        // Hit-testing still finds the informative picture and the edit beside a unit picture.
        for (const char* name : {"Image13", "Kol01"}) {
            QWidget* widget = form->findChild<QWidget*>(name);
            const QPoint centre = widget->mapToGlobal(widget->rect().center());
            QAccessibleInterface* hit = area->childAt(centre.x(), centre.y());
            QVERIFY2(hit != nullptr && hit->object() == widget, qPrintable(name));
        }
    }

    void valueNameFollowsItsText() {
        QLineEdit* spearmen = form->findChild<QLineEdit*>("Kol01");
        QTest::keyClick(spearmen, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spearmen, "100");
        QCOMPARE(Spoken("Kol01", QAccessible::Value), QString("100"));
        QTest::mouseClick(form->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QCOMPARE(Spoken("Cost1"), QString("5000"));
        QCOMPARE(Spoken("Cost1", QAccessible::Description), QString("Дерево, всего"));
    }

    // From the start, without the mouse: the arrow keys walk the selectors by where they
    // stand (right along the top row, then down the third column) to the noblemen; Tab goes on
    // through the commands and edits, Space presses "Посчитать". What is typed and what comes
    // out is read back as a screen reader reads it.
    void calculationByKeyboardAlone() {
        QCOMPARE(Focused(), QString("RB01"));
        QStringList path;
        for (Qt::Key arrow :
             {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
            path << Press(arrow);
        }
        QCOMPARE(path, (QStringList{"RB05", "RB00", "RB10", "RB11", "RB12"}));
        QVERIFY(form->findChild<QRadioButton*>("RB12")->isChecked());
        QCOMPARE(Spoken({"CostOne1", "CostOne2", "CostOne3", "PeopOne"}),
                 (QStringList{"40000", "50000", "50000", "100"}));

        QCOMPARE(Press(Qt::Key_Tab), QString("Button1"));  // past the unchecked paladin
        QCOMPARE(Press(Qt::Key_Tab), QString("Kol01"));
        QTest::keyClicks(QApplication::focusWidget(), "100");  // over the selected "0"
        QCOMPARE(Spoken("Kol01", QAccessible::Value), QString("100"));
        QCOMPARE(Press(Qt::Key_Tab, 13), QString("Kaz"));  // Kol02 to Kol12, "Сброс", Kaz
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QCOMPARE(Spoken("Kaz", QAccessible::Value), QString("5"));
        // Kon, Mas, "?", round to the checked selector, then "Посчитать".
        QCOMPARE(Press(Qt::Key_Tab, 4), QString("RB12"));
        QCOMPARE(Press(Qt::Key_Tab), QString("Button1"));
        Press(Qt::Key_Space);

        // 100 spearmen at 50, 30, 10 and 1 each; at barracks level 5 (50 %) one takes
        // 486.5 s × 0.5, so 100 take 24325 s: 6 h 45 min 25 s.
        QCOMPARE(Spoken({"Cost1", "Cost2", "Cost3", "PeopAll"}),
                 (QStringList{"5000", "3000", "1000", "100"}));
        QCOMPARE(Spoken({"Time0", "Time1", "Time2", "Time3"}), (QStringList{"0", "6", "45", "25"}));
        QCOMPARE(Spoken({"TimeK0", "TimeK1", "TimeK2", "TimeK3"}), QStringList(4, "0"));
        QCOMPARE(Spoken({"TimeT0", "TimeT1", "TimeT2", "TimeT3"}), QStringList(4, "0"));
        QCOMPARE(Spoken({"CostOne1", "PeopOne"}), (QStringList{"40000", "100"}));  // still selected
        QCOMPARE(Focused(), QString("Button1"));
    }

    // "Посчитать" and "Сброс" tell a screen reader what they did by a notification, while the
    // focus stays on the button and no widget is added to the window.
    void commandsAnnounceTheirResult() {
        const qsizetype widgets = form->findChildren<QWidget*>().size();
        Reported.clear();
        QAccessible::installUpdateHandler(Record);
        SetAccessibilityActive(true);
        QCOMPARE(Press(Qt::Key_Tab, 2), QString("Kol01"));
        QTest::keyClicks(QApplication::focusWidget(), "100");
        QCOMPARE(ShiftTab(), QString("Button1"));
        Press(Qt::Key_Space);
        Press(Qt::Key_Space);  // the same result is said again
        QCOMPARE(Focused(), QString("Button1"));
        QCOMPARE(Press(Qt::Key_Tab, 13), QString("Button2"));
        Press(Qt::Key_Space);
        SetAccessibilityActive(false);
        QAccessible::installUpdateHandler(nullptr);
        const QString result =
            "Дерево 5000, глина 3000, железо 1000, население 100; пехота 0 д 8 ч 30 м 50 с; "
            "кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с";
        QCOMPARE(Notifications(), (QStringList{result, result, "Сброшено"}));
        QCOMPARE(Focused(), QString("Button2"));
        QCOMPARE(form->findChildren<QWidget*>().size(), widgets);
    }

    // Every text query a screen reader makes of an edit, at every offset and for every kind of
    // unit, comes back at once with a range inside the text; Qt's own interface loops for ever
    // on some of them. The ctest time limit catches a hang.
    void editTextQueriesAlwaysReturn() {
        const QList<QAccessible::TextBoundaryType> types = {
            QAccessible::CharBoundary,     QAccessible::WordBoundary,
            QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
            QAccessible::LineBoundary,     QAccessible::NoBoundary};
        QLineEdit* edit = form->findChild<QLineEdit*>("Kol01");
        for (const QString& text : QStringList{"", "0", "100", "  -$1F", "1 000", "12a", "Ёж 7"}) {
            edit->setText(text);
            QAccessibleTextInterface* queries =
                QAccessible::queryAccessibleInterface(edit)->textInterface();
            QVERIFY(queries != nullptr);
            QCOMPARE(queries->characterCount(), text.size());
            for (int offset = -2; offset <= text.size() + 1; ++offset) {
                for (const QAccessible::TextBoundaryType type : types) {
                    for (int side = 0; side < 3; ++side) {
                        int start = -9, end = -9;
                        const QString unit =
                            side == 0   ? queries->textBeforeOffset(offset, type, &start, &end)
                            : side == 1 ? queries->textAtOffset(offset, type, &start, &end)
                                        : queries->textAfterOffset(offset, type, &start, &end);
                        QVERIFY2(0 <= start && start <= end && end <= text.size() &&
                                     unit == text.mid(start, end - start),
                                 qPrintable(QString("[%1] side %2 of %3, unit %4: %5-%6")
                                                .arg(text)
                                                .arg(side)
                                                .arg(offset)
                                                .arg(type)
                                                .arg(start)
                                                .arg(end)));
                    }
                }
            }
            int start = -9, end = -9;
            QCOMPARE(queries->attributes(0, &start, &end), QString());
            QCOMPARE(end - start, text.size());  // one run over the whole text
        }
    }

    // The units themselves, where the caret stands after Home, End and the word keys.
    void editTextUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QAccessible::TextBoundaryType>("type");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("after");
        const auto word = QAccessible::WordBoundary, character = QAccessible::CharBoundary,
                   line = QAccessible::LineBoundary;
        // clang-format off
        QTest::newRow("word at the end")     << "100"   << 3 << word      << ""  << "100"   << "";
        QTest::newRow("word at the start")   << "100"   << 0 << word      << ""  << "100"   << "";
        QTest::newRow("first of two words")  << "1 000" << 0 << word      << ""  << "1"     << " ";
        QTest::newRow("second of two words") << "1 000" << 5 << word      << " " << "000"   << "";
        QTest::newRow("character at 0")      << "100"   << 0 << character << ""  << "1"     << "0";
        QTest::newRow("character at the end")<< "100"   << 3 << character << "0" << ""      << "";
        QTest::newRow("line anywhere")       << "1 000" << 2 << line      << ""  << "1 000" << "";
        QTest::newRow("empty text")          << ""      << 0 << word      << ""  << ""      << "";
        // clang-format on
    }
    void editTextUnits() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(QAccessible::TextBoundaryType, type);
        QLineEdit* edit = form->findChild<QLineEdit*>("Kol01");
        edit->setText(text);
        QAccessibleTextInterface* queries =
            QAccessible::queryAccessibleInterface(edit)->textInterface();
        int start = 0, end = 0;
        QTEST(queries->textBeforeOffset(offset, type, &start, &end), "before");
        QTEST(queries->textAtOffset(offset, type, &start, &end), "at");
        QTEST(queries->textAfterOffset(offset, type, &start, &end), "after");
        edit->setCursorPosition(offset);
        QCOMPARE(queries->textAtOffset(-2, type, &start, &end),  // -2: where the caret is
                 queries->textAtOffset(offset, type, &start, &end));
    }

    // What a screen reader reads of an edit's text: the selection's two ends, the whole text
    // and any part of it, and where each character stands, which the edit itself places
    // between the caret positions before and after it.
    void editSelectionTextAndCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");  // 0: nothing selected
        QTest::newRow("inner digits") << "1000" << 1 << 2;
        QTest::newRow("to the end") << "12 345" << 3 << 3;
        QTest::newRow("everything") << "-$1F" << 0 << 4;
        QTest::newRow("one digit") << "7" << 0 << 1;
        QTest::newRow("nothing selected") << "250" << 0 << 0;
    }
    void editSelectionTextAndCharacters() {
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QLineEdit* edit = form->findChild<QLineEdit*>("Kol01");
        edit->setText(text);
        edit->setSelection(selectionStart, selectionLength);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* queries = node->textInterface();
        QVERIFY(queries != nullptr);

        int start = -9, end = -9;
        queries->selection(0, &start, &end);
        const int selectionEnd = selectionLength == 0 ? 0 : selectionStart + selectionLength;
        QCOMPARE(queries->selectionCount(), selectionLength == 0 ? 0 : 1);
        QCOMPARE((QPair<int, int>(start, end)),
                 (QPair<int, int>(selectionLength == 0 ? 0 : selectionStart, selectionEnd)));
        QCOMPARE(queries->text(start, end), edit->selectedText());

        QCOMPARE(node->text(QAccessible::Value), text);
        QCOMPARE(queries->text(0, -1), text);  // -1: to the end
        QCOMPARE(queries->text(0, queries->characterCount()), text);
        QCOMPARE(queries->text(1, text.size()), text.mid(1));

        const QString misplaced = CharacterAwayFromItsCarets(edit, queries);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
        QVERIFY(queries->characterRect(text.size()).isEmpty());  // past the last character
    }

    // "?" is one Shift+Tab back from the start; Space opens the about box, and either key
    // that ends a dialog closes it, leaving the focus where it was.
    void aboutBoxByKeyboard_data() {
        QTest::addColumn<Qt::Key>("closingKey");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Escape") << Qt::Key_Escape;
    }
    void aboutBoxByKeyboard() {
        QFETCH(Qt::Key, closingKey);
        QCOMPARE(ShiftTab(), QString("Button3"));
        bool seen = false;
        bool closedByKey = false;
        QTimer::singleShot(0, this, [&] {
            QPointer<QMessageBox> box =
                qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            seen = box->windowTitle() == QString("О программе:");
            // A key that fails must not hang the run; the key itself goes where the keyboard
            // focus is once the box is up, as on a desktop.
            QTimer::singleShot(5000, box, &QDialog::reject);
            if (!QTest::qWaitFor(
                    [&] { return !box.isNull() && QApplication::activeWindow() == box; }, 2000)) {
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            if (focus != nullptr && focus->window() == box) {
                QTest::keyClick(focus, closingKey);
                closedByKey = box.isNull() || !box->isVisible();
            }
        });
        Press(Qt::Key_Space);
        QVERIFY2(seen, "no about box came up");
        QVERIFY(closedByKey);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Offscreen no window manager hands the activation back; do what one would.
        QApplication::setActiveWindow(form.get());
        QCOMPARE(Focused(), QString("Button3"));
        QCOMPARE(Spoken("Cost1"), QString("0"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
