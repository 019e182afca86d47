// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QSet>
#include <QWidget>

#include "ui/accessible_line_edit.h"

namespace {

bool IsDecorative(const QObject* object) {
    return object != nullptr && object->property(DecorativeProperty).toBool();
}

// The containers that hold decorations, while they live. A holder leaves the set on its
// destroyed(), which QWidget emits before it deletes its children: from then on the factory
// declines, and Qt's own factory, which refuses widgets being destroyed, answers instead. So no
// interface of ours is ever cached for an object that is about to go.
QSet<const QObject*>& Holders() {
    static QSet<const QObject*> holders;
    return holders;
}

// The rule by which Qt's QAccessibleWidget picks a widget's children from its child widgets.
bool ListedByQt(const QWidget* child) {
    const QString name = child->objectName();
    return !child->isWindow() && qobject_cast<const QFocusFrame*>(child) == nullptr &&
           qobject_cast<const QMenu*>(child) == nullptr && name != QLatin1String("qt_rubberband") &&
           name != QLatin1String("qt_qmainwindow_extended_splitter") &&
           name != QLatin1String("qt_spinbox_lineedit");
}

// Qt's interface for a plain container, less the decorations among its children, so child(),
// childCount() and indexOfChild() agree with each other, and childAt(), which walks child(),
// skips them too.
class ContainerWithoutDecorations : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(ShownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> shown = ShownChildren();
        return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(ShownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    // Qt's rule is applied here in one pass: the base class, asked child by child, would take a
    // pass over all children for each, and a screen reader asks for every child in turn. Should
    // Qt's rule ever change, the counts disagree and the base class is asked after all.
    QList<QAccessibleInterface*> ShownChildren() const {
        QList<QAccessibleInterface*> shown;
        int listed = 0;
        for (QObject* object : widget()->children()) {
            const auto* child = qobject_cast<QWidget*>(object);
            if (child == nullptr || !ListedByQt(child)) {
                continue;
            }
            ++listed;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
            if (node != nullptr && !IsDecorative(object)) {
                shown.append(node);
            }
        }
        const int count = QAccessibleWidget::childCount();
        if (listed != count) {
            shown.clear();
            for (int i = 0; i < count; ++i) {
                QAccessibleInterface* node = QAccessibleWidget::child(i);
                if (node != nullptr && !IsDecorative(node->object())) {
                    shown.append(node);
                }
            }
        }
        return shown;
    }
};

// Installed after Qt's own factory, so asked first. "QWidget" is the class name under which
// Qt gives a plain container (or a QWidget subclass it has no interface for) its bare one.
QAccessibleInterface* DecorationFreeContainers(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget") && Holders().contains(object)) {
        return new ContainerWithoutDecorations(static_cast<QWidget*>(object));
    }
    return nullptr;
}

// Asked before Qt's own factory, like the one above.
QAccessibleInterface* LineEditsWithSafeTextQueries(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = qobject_cast<QLineEdit*>(object)) {
            return new TAccessibleLineEdit(edit);
        }
    }
    return nullptr;
}

}  // namespace

void UseSafeLineEditInterfaces() {
    QAccessible::installFactory(LineEditsWithSafeTextQueries);  // a second one is ignored
}

void HideDecorationsFromAccessibility(QWidget* root) {
    QAccessible::installFactory(DecorationFreeContainers);  // a second installation is ignored
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        QWidget* holder = widget->parentWidget();
        if (!IsDecorative(widget) || holder == nullptr || Holders().contains(holder)) {
            continue;
        }
        Holders().insert(holder);
        QObject::connect(holder, &QObject::destroyed,
                         [](QObject* gone) { Holders().remove(gone); });
    }
}
