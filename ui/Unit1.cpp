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

#include "form/about_text.h"
#include "form/commands.h"
#include "form/control_roles.h"
#include "form/form_layout.h"
#include "form/spoken_text.h"
#include "program_version.h"
#include "ui/accessibility.h"
#include "ui/announce.h"
#include "ui/label_width.h"
#include "ui/pictures.h"
#include "ui_Unit1.h"

namespace {

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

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
    UseSafeLineEditInterfaces();
    setFont(FormFont());
    ui->setupUi(this);
    setWindowTitle(ToQString(std::string(form::FormCaption)));
    HideDecorationsFromAccessibility(this);                     // what the layout marks decorative
    move(form::DesignedWindow.Left, form::DesignedWindow.Top);  // where it was designed to open
    setWindowIcon(WindowIcon());
    ui->Label2->setBackgroundRole(QPalette::Button);
    ShowPictures(pictures);
    ConnectCommands();
    ConnectSelectors();
    ConnectAnnouncements();
    FormCreate();
    FitTextLabels(ui->ClientArea);
    FitScrollExtent(ui->ClientArea);
}

// Qt reports the focus leaving the controls while its base class destroys them, when this is no
// longer a TForm1; nothing of the window may run then.
TForm1::~TForm1() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

QFont TForm1::FormFont() {
    QFont font(QStringLiteral("DejaVu Sans Condensed"), form::FormPointSize);
    // Full hinting keeps the small form text crisp, and it rasterises faster than the light
    // default.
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

// A screen reader hears each selector's price with its caption, and a command's result as it is
// pressed, while the focus stays on the command.
void TForm1::ConnectAnnouncements() {
    for (const form::TSelector& selector : form::Selectors) {
        auto* button = findChild<QRadioButton*>(ToQString(std::string(selector.Name)));
        button->setAccessibleDescription(
            ToQString(form::PriceWords(army::UnitCatalog[selector.Kind])));
    }
    // Connected after the commands themselves, so they speak what the commands wrote.
    auto* announcer = new TAnnouncer(this);
    connect(ui->Button1, &QPushButton::clicked, announcer,
            [this, announcer] { announcer->Say(ToQString(form::ResultWords(texts))); });
    connect(ui->Button2, &QPushButton::clicked, announcer,
            [announcer] { announcer->Say(QString::fromUtf8(form::ResetWords)); });
}

void TForm1::ShowPictures(const TPictures& images) {
#define BRIVOLT_PICTURE_BOX(name, number) ui->name,
    QLabel* const pictures[PictureCount] = {BRIVOLT_FORM_PICTURES(BRIVOLT_PICTURE_BOX)};
#undef BRIVOLT_PICTURE_BOX
    for (int i = 0; i < PictureCount; ++i) {
        if (!images[i].isNull()) {  // a damaged picture leaves its box empty
            pictures[i]->setPixmap(PixelArt(images[i], devicePixelRatioF()));
        }
    }
}

void TForm1::FormCreate() { form::FormCreated(texts); }

void TForm1::Button1Click() { form::Calculate(texts); }

form::TPlanReading TForm1::OpenPlan(std::string_view plan) {
    const form::TPlanReading reading = form::ReadPlan(texts, plan);
    // Checking a selector runs its handler, which shows its price.
    findChild<QRadioButton*>(ToQString(std::string(reading.Selector)))->setChecked(true);
    Button1Click();
    return reading;
}

void TForm1::Button2Click() { form::Reset(texts); }

void TForm1::Button3Click() {
    QMessageBox box(QMessageBox::NoIcon, ToQString(std::string(form::AboutCaption)),
                    ToQString(AboutText()), QMessageBox::Ok, this);
    box.exec();
}

void TForm1::RB01Click() { form::SelectorChecked(texts, "RB01"); }
void TForm1::RB02Click() { form::SelectorChecked(texts, "RB02"); }
void TForm1::RB03Click() { form::SelectorChecked(texts, "RB03"); }
void TForm1::RB04Click() { form::SelectorChecked(texts, "RB04"); }
void TForm1::RB05Click() { form::SelectorChecked(texts, "RB05"); }
void TForm1::RB06Click() { form::SelectorChecked(texts, "RB06"); }
void TForm1::RB07Click() { form::SelectorChecked(texts, "RB07"); }
void TForm1::RB08Click() { form::SelectorChecked(texts, "RB08"); }
void TForm1::RB00Click() { form::SelectorChecked(texts, "RB00"); }
void TForm1::RB10Click() { form::SelectorChecked(texts, "RB10"); }
void TForm1::RB11Click() { form::SelectorChecked(texts, "RB11"); }
void TForm1::RB12Click() { form::SelectorChecked(texts, "RB12"); }
