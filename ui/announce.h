// SPDX-License-Identifier: GPL-3.0-or-later
// Lets a screen reader say what a command did without moving the keyboard focus and without
// anything new on the screen.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A notification that exists only for assistive technology: it has no widget, takes no space
// and no focus. Each Say() shows it anew with the words, and screen readers speak a
// notification as it is shown.
class TAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* window);

    void Say(const QString& words);
    QString Words() const { return words_; }
    QWidget* Window() const;

private:
    QString words_;
    bool registered_ = false;
};
