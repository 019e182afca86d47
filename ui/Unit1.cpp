// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "identity.h"  // generated at configure time
#include "model/army.h"
#include "ui/about_text.h"
#include "ui/accessibility.h"
#include "ui/label_width.h"
#include "ui/pictures.h"
#include "ui_Unit1.h"

namespace {

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string ToUtf8(const QString& text) { return text.toStdString(); }

// Pixel art scaled by whole pixels for the screen's density: each picture pixel becomes a solid
// block instead of being blurred.
QPixmap PixelArt(const QImage& image, qreal devicePixelRatio) {
    const int factor = std::max(1, static_cast<int>(std::ceil(devicePixelRatio)));
    QPixmap pixmap =
        QPixmap::fromImage(factor == 1 ? image
                                       : image.scaled(image.size() * factor, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation));
    pixmap.setDevicePixelRatio(factor);
    return pixmap;
}

// Read strictly as PNG: a reader left to detect the format loads every image plugin to ask it.
QImage ReadPng(const char* file) {
    QImageReader reader(QString::fromLatin1(file), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The caption bar shows the small shield; the task bar and the window switcher ask for larger
// sizes and get the warrior, the program's own icon. Qt's own caption bar on Wayland asks for a
// 22 × 22 icon and stretches what it gets to that square: the shield also comes centred, unscaled,
// on a clear square of that size, so that it keeps its shape there.
QIcon WindowIcon() {
    constexpr int WaylandCaptionIconSize = 22;
    const QImage shield = ReadPng(":/icons/window-icon.png");
    // Copying a larger rectangle fills what lies outside the picture with clear pixels.
    const QImage square = shield.copy((shield.width() - WaylandCaptionIconSize) / 2,
                                      (shield.height() - WaylandCaptionIconSize) / 2,
                                      WaylandCaptionIconSize, WaylandCaptionIconSize);

    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(shield));
    icon.addPixmap(QPixmap::fromImage(square));
    for (const char* file : {":/icons/program-icon-32.png", ":/icons/program-icon-48.png",
                             ":/icons/program-icon-128.png"}) {
        icon.addPixmap(QPixmap::fromImage(ReadPng(file)));
    }
    return icon;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(DecodePictures(), parent) {}

TForm1::TForm1(const TPictures& pictures, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()) {
    RegisterAssets();  // the window icon
    setFont(FormFont());
    ui->setupUi(this);
    HideDecorationsFromAccessibility(this);  // what the layout marks decorative
    move(214, 165);                          // where the window was designed to open
    setWindowTitle(QStringLiteral("Brivolt %1").arg(QLatin1String(ProgramVersion)));
    setWindowIcon(WindowIcon());
    ui->Label2->setBackgroundRole(QPalette::Button);
    ShowPictures(pictures);
    ConnectCommands();
    ConnectSelectors();
    FormCreate();
    FitTextLabels(ui->ClientArea);
    FitScrollExtent();
}

TForm1::~TForm1() = default;

QFont TForm1::FormFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"), 8);
    // Full hinting keeps 8-point text crisp, and it rasterises faster than the light default.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Qt marks the focused control only after the keyboard has moved the focus; a keyboard user
// needs to see it from the start and after every click too.
void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        KeepFocusVisible();
    }
}

void TForm1::KeepFocusVisible() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* focused = focusWidget()) {
        focused->update();
    }
}

void TForm1::ConnectCommands() {
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(qApp, &QApplication::focusChanged, this, [this] { KeepFocusVisible(); });
}

// The twelve selectors are one exclusive group. Only the checked one is a tab stop, so Tab
// enters the group at the selection; the arrow keys move the check within it.
void TForm1::ConnectSelectors() {
    const std::pair<QRadioButton*, void (TForm1::*)()> selectors[] = {
        {ui->RB01, &TForm1::RB01Click}, {ui->RB02, &TForm1::RB02Click},
        {ui->RB03, &TForm1::RB03Click}, {ui->RB04, &TForm1::RB04Click},
        {ui->RB05, &TForm1::RB05Click}, {ui->RB06, &TForm1::RB06Click},
        {ui->RB07, &TForm1::RB07Click}, {ui->RB08, &TForm1::RB08Click},
        {ui->RB00, &TForm1::RB00Click}, {ui->RB10, &TForm1::RB10Click},
        {ui->RB11, &TForm1::RB11Click}, {ui->RB12, &TForm1::RB12Click},
    };
    for (const auto& [selector, handler] : selectors) {
        selector->setFocusPolicy(selector->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        connect(selector, &QRadioButton::toggled, this, [this, selector, handler](bool checked) {
            selector->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (checked) {
                (this->*handler)();
            }
        });
    }
}

void TForm1::ShowPictures(const TPictures& images) {
    QLabel* const pictures[PictureCount] = {
        ui->Image1,  ui->Image2,  ui->Image3,  ui->Image4,  ui->Image5,  ui->Image6,  ui->Image7,
        ui->Image8,  ui->Image9,  ui->Image10, ui->Image11, ui->Image12, ui->Image13, ui->Image14,
        ui->Image15, ui->Image16, ui->Image17, ui->Image18, ui->Image19,
    };
    for (int i = 0; i < PictureCount; ++i) {
        if (!images[i].isNull()) {  // a damaged picture leaves its box empty
            pictures[i]->setPixmap(PixelArt(images[i], devicePixelRatioF()));
        }
    }
}

void TForm1::SetLabelText(QLabel* label, const std::string& text) {
    label->setText(ToQString(text));
    FitWidthToText(label);
    FitScrollExtent();
}

// The scroll bars reach every pixel a control draws, a figure that has grown to the right included.
void TForm1::FitScrollExtent() {
    QRect covered;
    for (const QWidget* control :
         ui->ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        covered |= control->geometry();
    }
    ui->ClientArea->setMinimumSize(covered.right() + 1, covered.bottom() + 1);
}

void TForm1::FormCreate() { ShowUnitPrice(army::ukSpearman); }

void TForm1::ShowUnitPrice(army::TUnitKind kind) {
    const army::TUnitSpec& unit = army::UnitCatalog[kind];
    SetLabelText(ui->CostOne1, std::to_string(unit.Wood));
    SetLabelText(ui->CostOne2, std::to_string(unit.Clay));
    SetLabelText(ui->CostOne3, std::to_string(unit.Iron));
    SetLabelText(ui->PeopOne, std::to_string(unit.Population));
}

std::array<QLineEdit*, army::UnitKindCount> TForm1::CountEdits() const {
    return {ui->Kol01, ui->Kol02, ui->Kol03, ui->Kol04, ui->Kol05, ui->Kol06,
            ui->Kol07, ui->Kol08, ui->Kol09, ui->Kol10, ui->Kol11, ui->Kol12};
}

std::array<QLabel*, 4> TForm1::TotalLabels() const {
    return {ui->Cost1, ui->Cost2, ui->Cost3, ui->PeopAll};
}

std::array<std::array<QLabel*, 4>, 3> TForm1::TimeLabels() const {
    return {{{ui->Time0, ui->Time1, ui->Time2, ui->Time3},
             {ui->TimeK0, ui->TimeK1, ui->TimeK2, ui->TimeK3},
             {ui->TimeT0, ui->TimeT1, ui->TimeT2, ui->TimeT3}}};
}

void TForm1::Button1Click() {
    const auto countEdits = CountEdits();
    army::TArmyInput input;
    input.BarracksLevelText = ToUtf8(ui->Kaz->text());
    input.StableLevelText = ToUtf8(ui->Kon->text());
    input.WorkshopLevelText = ToUtf8(ui->Mas->text());
    for (std::size_t kind = 0; kind < army::UnitKindCount; ++kind) {
        input.CountTexts[kind] = ToUtf8(countEdits[kind]->text());
    }

    const army::TArmyResult result = army::CalculateArmy(input);
    if (result.CapPaladinCount) {
        ui->Kol11->setText(QStringLiteral("1"));
    }
    const std::string* const totals[] = {&result.WoodTotalText, &result.ClayTotalText,
                                         &result.IronTotalText, &result.PopulationTotalText};
    const auto totalLabels = TotalLabels();
    for (std::size_t i = 0; i < totalLabels.size(); ++i) {
        SetLabelText(totalLabels[i], *totals[i]);
    }

    const army::TTimeTexts* const times[] = {&result.InfantryTimeTexts, &result.CavalryTimeTexts,
                                             &result.SiegeTimeTexts};
    const auto timeLabels = TimeLabels();
    for (std::size_t row = 0; row < timeLabels.size(); ++row) {
        for (std::size_t part = 0; part < timeLabels[row].size(); ++part) {
            SetLabelText(timeLabels[row][part], (*times[row])[part]);
        }
    }
}

void TForm1::Button2Click() {
    for (QLineEdit* count : CountEdits()) {
        count->setText(QStringLiteral("0"));
    }
    for (QLineEdit* level : {ui->Kaz, ui->Kon, ui->Mas}) {
        level->setText(QStringLiteral("1"));
    }
    for (QLabel* total : TotalLabels()) {
        SetLabelText(total, "0");
    }
    for (const auto& row : TimeLabels()) {
        for (QLabel* time : row) {
            SetLabelText(time, "0");
        }
    }
}

void TForm1::Button3Click() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("О программе:"), ToQString(AboutText()),
                    QMessageBox::Ok, this);
    box.exec();
}

void TForm1::RB01Click() { ShowUnitPrice(army::ukSpearman); }
void TForm1::RB02Click() { ShowUnitPrice(army::ukSwordsman); }
void TForm1::RB03Click() { ShowUnitPrice(army::ukAxeman); }
void TForm1::RB04Click() { ShowUnitPrice(army::ukArcher); }
void TForm1::RB05Click() { ShowUnitPrice(army::ukScout); }
void TForm1::RB06Click() { ShowUnitPrice(army::ukLightCavalry); }
void TForm1::RB07Click() { ShowUnitPrice(army::ukMountedArcher); }
void TForm1::RB08Click() { ShowUnitPrice(army::ukHeavyCavalry); }
void TForm1::RB00Click() { ShowUnitPrice(army::ukRam); }
void TForm1::RB10Click() { ShowUnitPrice(army::ukCatapult); }
void TForm1::RB11Click() { ShowUnitPrice(army::ukPaladin); }
void TForm1::RB12Click() { ShowUnitPrice(army::ukNobleman); }
