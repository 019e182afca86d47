// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's one window. It only moves texts between its controls and the model.
#pragma once

#include <QFont>
#include <QWidget>
#include <array>
#include <memory>

#include "model/catalog.h"
#include "ui/pictures.h"

namespace Ui {
class TForm1;
}

class QLabel;
class QLineEdit;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);  // decodes its pictures itself
    explicit TForm1(const TPictures& pictures, QWidget* parent = nullptr);
    ~TForm1() override;

    // The face and size of every control but the headings.
    static QFont FormFont();

    void FormCreate();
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
    void ShowPictures(const TPictures& images);
    void ShowUnitPrice(army::TUnitKind kind);
    void SetLabelText(QLabel* label, const std::string& text);
    void FitScrollExtent();
    std::array<QLineEdit*, army::UnitKindCount> CountEdits() const;  // in TUnitKind order
    std::array<QLabel*, 4> TotalLabels() const;                      // wood, clay, iron, population
    std::array<std::array<QLabel*, 4>, 3> TimeLabels() const;        // barracks, stable, workshop

    std::unique_ptr<Ui::TForm1> ui;
};
