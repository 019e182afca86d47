// SPDX-License-Identifier: GPL-3.0-or-later
// The window opened with a plan from the command line, as the program starts it: the fields
// filled, the selector checked, the result shown. With BRIVOLT_PLANS_FILE naming the plans the
// page made for the worked examples (a name and a plan a line), each of them too.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <string>
#include <string_view>
#include <vector>

#include "form/control_roles.h"
#include "form/tests/worked_examples.h"
#include "ui/Unit1.h"
#include "ui/command_line.h"

namespace {

// Each test turns an argument list into a fresh window through Start, which parses the options and
// opens the plan if there is one. Figures then reads the window's texts by object name, and
// Expected builds the matching list from a worked example. Both walk the same name arrays in the
// same order, inputs, totals, then times, because the lists are compared position by position. A
// new window per start keeps one plan's texts out of the next.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name must belong to a line edit or a label of the window; edits are tried first.
QString Shown(const TForm1& window, std::string_view name) {
    if (const auto* edit = window.findChild<QLineEdit*>(FromUtf8(name))) {
        return edit->text();
    }
    return window.findChild<QLabel*>(FromUtf8(name))->text();
}

// What the window shows: the fifteen inputs, the four totals and the twelve times, each as
// "name=text".
QStringList Figures(const TForm1& window) {
    QStringList figures;
    const auto add = [&](std::string_view name) {
        figures << FromUtf8(name) + "=" + Shown(window, name);
    };
    for (const auto name : form::CountEdits) add(name);
    for (const auto name : form::LevelEdits) add(name);
    for (const auto name : form::TotalLabels) add(name);
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) add(name);
    }
    return figures;
}

// The same list from the worked example's own table.
QStringList Expected(const form::examples::TWorkedExample& example) {
    // A vector keeps the fields in window order while the army's texts are filled in by name.
    // Fields the army leaves out keep 0 for a count or 1 for a level.
    std::vector<std::pair<std::string, std::string>> inputs;
    for (const auto name : form::CountEdits) inputs.emplace_back(name, "0");
    for (const auto name : form::LevelEdits) inputs.emplace_back(name, "1");
    for (const auto& [name, text] : form::examples::ArmyTexts(example.Army)) {
        for (auto& input : inputs) {
            input.second = input.first == name ? text : input.second;
        }
    }
    QStringList figures;
    for (const auto& [name, text] : inputs) {
        // The window is read after the calculation, which can rewrite the paladin count, so Kol11
        // is expected with its text from afterwards, not the one in the army.
        figures << FromUtf8(name) + "=" + FromUtf8(name == "Kol11" ? example.PaladinAfter : text);
    }
    std::size_t i = 0;
    for (const auto name : form::TotalLabels) {
        figures << FromUtf8(name) + "=" + FromUtf8(example.Totals[i++]);
    }
    // Times is flat while TimeLabels is nested, so the index restarts once here and then runs on
    // across the rows.
    i = 0;
    for (const auto& row : form::TimeLabels) {
        for (const auto name : row) figures << FromUtf8(name) + "=" + FromUtf8(example.Times[i++]);
    }
    return figures;
}

// Started as `brivolt ARGUMENTS…`: the window the program opens, with its plan read.
struct TStarted {
    TForm1 Window;
    form::TPlanReading Reading;
};
// The argument pointers borrow from the caller's strings, which stay alive until the plan has been
// opened. Without a plan the window keeps its start state and Reading its default. The result
// lives on the heap because a window, being a QObject, can be neither copied nor moved.
std::unique_ptr<TStarted> Start(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv = {"brivolt"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const form::TPlanOptions options = form::PlanOptions(static_cast<int>(argv.size()), argv.data());
    auto started = std::make_unique<TStarted>();
    if (options.Open) {
        started->Reading = started->Window.OpenPlan(*options.Open);
    }
    return started;
}

QString CheckedSelector(const TForm1& window) {
    for (const auto* selector : window.findChildren<QRadioButton*>()) {
        if (selector->isChecked())
            return selector->objectName();
    }
    return {};
}

// Null when no example has exactly this name.
const form::examples::TWorkedExample* Example(std::string_view name) {
    for (const auto& example : form::examples::WorkedExamples) {
        if (example.Name == name)
            return &example;
    }
    return nullptr;
}

}  // namespace

class PlanWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensThePlanOfTheCommandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--plan PLAN") << QStringList{"--plan", "Kol01=100&Kol05=%24FF%20&RB=RB12"};
        QTest::newRow("--plan=PLAN") << QStringList{"--plan=Kol01=100&Kol05=%24FF%20&RB=RB12"};
        // The plan begins after the #. The query before it must not count as an ignored field,
        // since IgnoredCount has to be 0 for this row too.
        QTest::newRow("a page address") << QStringList{
            "--plan", "https://brivolt.example/c/?v=1#Kol01=100&Kol05=%24FF%20&RB=RB12"};
    }
    // Worked example 3 with a text that reads as 0 besides, and the noblemen's price.
    void opensThePlanOfTheCommandLine() {
        QFETCH(QStringList, arguments);
        std::vector<std::string> words;
        for (const QString& word : arguments) words.push_back(word.toStdString());
        const auto started = Start(words);
        QStringList expected = Expected(*Example("3 a hundred spearmen"));
        // Counts come first in the list, so index 4 is Kol05. Its %24 and %20 decode to a dollar
        // sign and a trailing space, and the edit must keep both.
        expected.replace(4, "Kol05=$FF ");
        QCOMPARE(Figures(started->Window), expected);
        QCOMPARE(CheckedSelector(started->Window), QString("RB12"));
        // Figures leaves out the prices, so this shows that checking RB12 from a plan also updates
        // its price.
        QCOMPARE(Shown(started->Window, "CostOne1"), QString("40000"));
        QCOMPARE(started->Reading.IgnoredCount, 0u);
    }

    void withoutAPlanNothingIsCalculated() {
        const auto started = Start({"--no-such-option"});
        QCOMPARE(Figures(started->Window), Expected(*Example("1 nothing")));
        QCOMPARE(CheckedSelector(started->Window), QString("RB01"));
    }

    void opensEveryPlanThePageMade() {
        const QString path = qEnvironmentVariable("BRIVOLT_PLANS_FILE");
        if (path.isEmpty()) {
            QSKIP("BRIVOLT_PLANS_FILE names no plans made by the page");
        }
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        int opened = 0;
        while (!file.atEnd()) {
            // Cuts off the newline, so the last line of the file must end in one too, or its plan
            // loses a character.
            const QList<QByteArray> line = file.readLine().chopped(1).split('\t');
            QCOMPARE(line.size(), 2);
            const auto* example = Example(line[0].toStdString());
            QVERIFY2(example != nullptr, line[0].constData());
            const auto started = Start({"--plan", line[1].toStdString()});
            QCOMPARE(Figures(started->Window), Expected(*example));
            QCOMPARE(started->Reading.IgnoredCount, 0u);
            ++opened;
        }
        // Catches an empty or shortened file, which would otherwise pass after fewer rounds of the
        // loop.
        QCOMPARE(opened, static_cast<int>(std::size(form::examples::WorkedExamples)));
    }
};

QTEST_MAIN(PlanWindowTest)
#include "plan_window_test.moc"
