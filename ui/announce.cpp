// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announce.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace {

// What the accessibility tree knows of the announcer: a notification under the window, with
// the last words as its name.
class TNotification : public QAccessibleObject {
public:
    explicit TNotification(TAnnouncer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Announcer()->Window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Announcer()->Words() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return Announcer()->Window()->windowHandle(); }

private:
    TAnnouncer* Announcer() const { return static_cast<TAnnouncer*>(object()); }
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QObject(window) {}

QWidget* TAnnouncer::Window() const { return static_cast<QWidget*>(parent()); }

void TAnnouncer::Say(const QString& words) {
    words_ = words;
    if (!QAccessible::isActive()) {
        return;  // nobody listens; the interface is made once somebody does
    }
    if (!registered_) {
        QAccessible::registerAccessibleInterface(new TNotification(this));
        registered_ = true;
    }
    QAccessibleEvent event(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
