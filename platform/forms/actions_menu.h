#pragma once

class QMenu;
class QPoint;
class QWidget;

namespace platform {

// Shows the menu there without waiting for a choice (a page cannot wait),
// once the event that asked for it is over: a page closes every menu that is
// open after a press no widget took. The menu goes once it has closed.
void PopUpMenu(QMenu *menu, const QPoint &globalPosition);

// Offers the widget's actions in its context menu (right button, Menu key),
// popped up as above: Qt's own menu of a widget's actions waits.
void OfferActionsInContextMenu(QWidget *widget);

} // namespace platform
