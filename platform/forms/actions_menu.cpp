/*
 * Pops up menus on a zero-delay timer and builds context menus from a widget's own actions. Each
 * menu is a new object that deletes itself once it hides.
 */
#include "actions_menu.h"

#include <QAbstractScrollArea>
#include <QMenu>
#include <QTimer>

namespace platform {

void PopUpMenu(QMenu *menu, const QPoint &globalPosition)
{
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    // The timer fires after the requesting event returns. Tying it to the menu drops the popup if
    // the menu is deleted first.
    QTimer::singleShot(0, menu, [menu, globalPosition] { menu->popup(globalPosition); });
}

void OfferActionsInContextMenu(QWidget *widget)
{
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget](const QPoint &at) {
        // A scroll area says where on its viewport.
        const auto *area = qobject_cast<QAbstractScrollArea *>(widget);
        const QWidget *origin = area ? area->viewport() : widget;
        auto *menu = new QMenu(widget);
        menu->addActions(widget->actions());
        PopUpMenu(menu, origin->mapToGlobal(at));
    });
}

} // namespace platform
