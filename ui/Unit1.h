// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window. It only binds its controls to the commands of the form layer.
#pragma once

#include <QFont>
#include <QWidget>
#include <memory>
#include <string_view>

#include "form/plan.h"

#include "ui/control_texts.h"
#include "ui/pictures.h"

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);  // decodes its pictures itself
    explicit TForm1(const TPictures& pictures, QWidget* parent = nullptr);
    ~TForm1() override;

    // The face and size of every control but the headings.
    static QFont FormFont();

    void FormCreate();
    // Fills the fields from the plan, checks its selector and calculates, as a user would.
    form::TPlanReading OpenPlan(std::string_view plan);
    void Button1Click();  // "Посчитать"
    void Button2Click();  // "Сброс"
    void Button3Click();  // "?"
    void RB01Click();
    void RB02Click();
    void RB03Click();
    void RB04Click();
    void RB05Click();
    void RB06Click();
    void RB07Click();
    void RB08Click();
    void RB00Click();
    void RB10Click();
    void RB11Click();
    void RB12Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepFocusVisible();
    void ConnectCommands();
    void ConnectSelectors();
    void ConnectAnnouncements();
    void ShowPictures(const TPictures& images);

    std::unique_ptr<Ui::TForm1> ui;
    TQtControlTexts texts{*this};
};
